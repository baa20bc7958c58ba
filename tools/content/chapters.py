"""Writes the pictures of the chapters' Drag levels (each chapter's level 2) under
content/art/chapters/<name>/; their templates come from their sources
(content/levels-src/<Chapter>/Level2.json, build_levels.py). Each chapter's pictures live in
chapter_<name>.py, the drawing helpers in chapter_art.py."""
import chapter_around
import chapter_cheating
import chapter_circle
import chapter_human

for chapter in (chapter_cheating, chapter_human, chapter_circle, chapter_around):
    chapter.write()
