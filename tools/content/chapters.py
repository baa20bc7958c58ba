"""Writes the four chapters' level templates (content/LevelsChapter<Name>/LevelN.json) and their
art (content/art/chapters/<name>/). Each chapter's levels live in chapter_<name>.py; the drawing
helpers in chapter_art.py, the template shapes in chapter_templates.py."""
import chapter_around
import chapter_cheating
import chapter_circle
import chapter_human

for chapter in (chapter_cheating, chapter_human, chapter_circle, chapter_around):
    chapter.write()
