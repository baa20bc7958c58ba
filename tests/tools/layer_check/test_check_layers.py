#!/usr/bin/env python3
"""The layer check against small trees: a clean one passes, and each way of going against the
layers (an include, a link, a file compiled by another folder's library, a second library in
a game folder, a circle in the rules) fails with the offending place named."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "layer_check"))
import check_layers  # noqa: E402

RULES = """# Layers
```layers
engine:
services: engine
shell:    engine services
ui:       engine services shell
modes:    engine services shell
levelflow: engine services shell ui modes
one library: services shell ui modes levelflow
```
"""

# A tree in which every arrow points down.
CLEAN = {
    "docs/architecture.md": RULES,
    "engine/CMakeLists.txt": "add_subdirectory(core)\n",
    "engine/core/CMakeLists.txt": "hunch_library(engine_core SOURCES object.cpp)\n",
    "engine/core/object.h": "#pragma once\n",
    "engine/core/object.cpp": '#include "engine/core/object.h"\n',
    "services/CMakeLists.txt": "hunch_library(game_services SOURCES ads.cpp DEPS engine_core)\n",
    "services/ads.h": "#pragma once\n#include <string>\n",
    "services/ads.cpp": '#include "services/ads.h"\n#include "engine/core/object.h"\n',
    "shell/CMakeLists.txt": ("set(shell_deps engine_core game_services)\n"
                             "hunch_library(game_shell SOURCES shell.cpp # the shell\n"
                             "  DEPS ${shell_deps})\n"),
    "shell/shell.h": "#pragma once\n",
    "shell/shell.cpp": '#include "shell.h"\n#include "services/ads.h"\n',
    "ui/CMakeLists.txt": "hunch_library(game_ui SOURCES menu.cpp DEPS game_shell)\n",
    "ui/menu.h": "#pragma once\n",
    "ui/menu.cpp": '#include "ui/menu.h"\n#include "shell/shell.h"\n',
    "modes/CMakeLists.txt": ("list(APPEND mode_sources ${CMAKE_CURRENT_LIST_DIR}/draw.cpp)\n"
                             "include(${CMAKE_CURRENT_SOURCE_DIR}/more.cmake)\n"
                             "hunch_library(game_modes SOURCES ${mode_sources} DEPS ${mode_deps})\n"),
    "modes/more.cmake": "list(APPEND mode_deps game_shell)\n",
    "modes/draw.h": "#pragma once\n",
    "modes/draw.cpp": '#include "modes/draw.h"\n#include "shell/shell.h"\n',
    "levelflow/CMakeLists.txt": "hunch_library(game_levelflow SOURCES flow.cpp DEPS game_ui game_modes)\n",
    "levelflow/flow.cpp": '#include "ui/menu.h"\n#include "modes/draw.h"\n',
}

# name, files changed or added, a text the report must hold
BREACHES = [
    ("an include up a layer", {"services/ads.cpp": '#include "shell/shell.h"\n'},
     'services/ads.cpp:1: #include "shell/shell.h": services -> shell'),
    ("a relative include up a layer", {"services/ads.cpp": '#include "../shell/shell.h"\n'},
     "services -> shell"),
    ("an include between side-by-side folders", {"ui/menu.cpp": '#include "modes/draw.h"\n'},
     "ui -> modes"),
    ("an include of the level flow from a mode",
     {"modes/draw.cpp": '#include "levelflow/flow.h"\n'}, "modes -> levelflow"),
    ("a link up a layer",
     {"services/CMakeLists.txt": "hunch_library(game_services SOURCES ads.cpp DEPS game_shell)\n"},
     "game_services links game_shell: services -> shell"),
    ("a link through an included listfile",
     {"modes/more.cmake": "list(APPEND mode_deps game_shell game_levelflow)\n"},
     "game_modes links game_levelflow: modes -> levelflow"),
    ("a later target_link_libraries",
     {"ui/CMakeLists.txt": ("hunch_library(game_ui SOURCES menu.cpp DEPS game_shell)\n"
                            "target_link_libraries(game_ui PUBLIC game_modes)\n")},
     "ui -> modes"),
    ("a file compiled by another folder's library",
     {"shell/CMakeLists.txt": ("hunch_library(game_shell SOURCES shell.cpp\n"
                               "  ${CMAKE_CURRENT_SOURCE_DIR}/../ui/menu.cpp DEPS game_services)\n")},
     "game_shell compiles ui/menu.cpp, a file of ui/"),
    ("two libraries in a game folder",
     {"ui/CMakeLists.txt": ("hunch_library(game_ui_popup SOURCES menu.cpp DEPS game_shell)\n"
                            "hunch_library(game_ui SOURCES DEPS game_ui_popup)\n")},
     "ui/: 2 libraries (game_ui, game_ui_popup)"),
]


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def run(files):
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, files)
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            status = check_layers.main(["--root", root])
        return status, out.getvalue() + err.getvalue()


class LayerCheckTest(unittest.TestCase):
    def test_a_clean_tree_passes(self):
        status, report = run(CLEAN)
        self.assertEqual(status, 0, report)

    def test_every_breach_fails_and_names_its_place(self):
        for name, changes, expected in BREACHES:
            with self.subTest(name):
                status, report = run({**CLEAN, **changes})
                self.assertEqual(status, 1, report)
                self.assertIn(expected, report)

    def test_rules_that_form_a_circle_or_name_unknown_folders_are_refused(self):
        cases = [
            ("a circle", RULES.replace("services: engine", "services: engine shell"),
             "circle"),
            ("an unknown folder", RULES.replace("ui:       engine", "ui:       engine web"),
             "unknown folders"),
            ("no rules", "# Layers\n", "no ```layers block"),
        ]
        for name, rules, expected in cases:
            with self.subTest(name):
                status, report = run({**CLEAN, "docs/architecture.md": rules})
                self.assertEqual(status, 2, report)
                self.assertIn(expected, report)


if __name__ == "__main__":
    unittest.main()
