#!/usr/bin/env python3
"""The progress-key check against small trees: what it must report and what it must let be."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools",
                                "progress_keys"))
import check_progress_keys  # noqa: E402

# (file, text, how many offences)
CASES = [
    ("levelflow/win.cpp", 'SetInt(Constant::MAXLEVEL, next);', 1),
    ("ui/menu.cpp", 'HasKey("FirstMenu")', 1),
    ("modes/x.h", 'SetInt(std::string("Unlock_Chapter_") + name, 1);', 1),
    ("devtools/jump.cpp", 'SetInt(Constant::ChapterKey(Constant::CURRENTLEVEL_CHAPTER, c), n);',
     1),
    ("services/a.cpp", 'GetInt("count_rewardads", 0) + GetInt("KeyStar", 0)', 2),
    ("tools/level_checker/stage.cpp", 'SetInt(Constant::FIRSTTUT_LV2, 1);', 1),
    # Not keys: settings, an event name that only begins like a key, names in comments, other
    # identifiers that contain a member's name, files outside the game's folders, the owner.
    ("levelflow/popups.cpp", 'Toggle(Constant::VibrateOff); Toggle("MusicMute");', 0),
    ("levelflow/win2.cpp", 'Send("FB_Event_Completed_Level_90_Day" + day);', 0),
    ("ui/counter.h", '// one less than the stored "MaxLevel"\n/* "CurrentLevel" */ int x;', 0),
    ("ui/popup.h", 'void ShowPopupUnlockChapter(); Ref popupUnlockChapter;', 0),
    ("tests/shell/progress_test.cpp", 'GetInt("MaxLevel", 0)', 0),
    ("tools/level_bot/bot.cpp", '"CurrentLevel"', 0),
    ("shell/progress.cpp", 'GetInt(Constant::CURRENTLEVEL, 1); "FirstMenu"', 0),
    ("shell/text.cpp", 'auto s = "a \\" // \\"CurrentLevel"; int y;', 0),
]


class CheckTest(unittest.TestCase):
    def test_cases(self):
        for path, text, expected in CASES:
            with self.subTest(path=path), tempfile.TemporaryDirectory() as root:
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full))
                with open(full, "w") as f:
                    f.write(text + "\n")
                offences = check_progress_keys.check(root)
                self.assertEqual(len(offences), expected, offences)
                for line in offences:
                    self.assertTrue(line.startswith(path + ":1: "), line)

    def test_exit_status(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "ui"))
            self.assertEqual(check_progress_keys.main(["--root", root]), 0)
            with open(os.path.join(root, "ui", "bad.cpp"), "w") as f:
                f.write('x = "CheatLevel";\n')
            self.assertEqual(check_progress_keys.main(["--root", root]), 1)


if __name__ == "__main__":
    unittest.main()
