/*
 * Binds the tools' members to the string names that data and button bindings look up, so renaming
 * a string here cuts off data that still uses the old name.
 */
#include "devtools/register_devtools.h"

#include "devtools/game_play_manager_mode_cut.h"
#include "devtools/hack_lv.h"
#include "devtools/rotate.h"
#include "devtools/save_report.h"
#include "devtools/show_fps.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

void registerDevtoolsTypes(engine::TypeRegistry& r) {
    r.add<Hack_LV>("Hack_LV")
        .field("txt", &Hack_LV::txt)
        .field("lv", &Hack_LV::lv)
        .op("btn", &Hack_LV::btn)
        .op("Next1lv", &Hack_LV::Next1lv);
    r.add<ShowFps>("ShowFps")
        .field("textFPS", &ShowFps::textFPS)
        .field("seconds", &ShowFps::seconds);
    r.add<Rotate>("Rotate").field("angle", &Rotate::angle);
    // Without fields or operations, this type can only be found by name.
    r.add<GamePlayManagerModeCut>("GamePlayManagerModeCut");
    r.add<SaveReport>("SaveReport").op("Save", &SaveReport::Save);
}
