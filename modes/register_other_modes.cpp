/*
 * Fills the type registry it is given with the components of the Delete, Drag, Search, X-ray,
 * tutorial and paint parts of the game. Each entry ties a string to a class, then chains further
 * strings to pointers to that class's data members (`field`) and methods (`op`).
 * registerOtherModesTypes runs the groups one after another on the same registry, and they share
 * nothing else. The strings are independent of the C++ identifiers: the compiler checks the member
 * pointers but not the names beside them, so a renamed member leaves its registered name as it
 * was.
 */
#include "modes/register_other_modes.h"

#include "engine/physics/box_collider2d.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/render_codecs.h"
#include "engine/render/sprite_renderer.h"
#include "modes/delete/eraser.h"
#include "modes/delete/hint_object.h"
#include "modes/delete/object_eraser.h"
#include "modes/delete/press_area.h"
#include "modes/delete/rub_reaction.h"
#include "modes/drag/drag_decoy.h"
#include "modes/drag/item_drag.h"
#include "modes/drag/paint_goal.h"
#include "modes/drag/paint_object.h"
#include "modes/drag/play_controller.h"
#include "modes/glass/check_mask.h"
#include "modes/glass/glass_lens.h"
#include "modes/glass/item_search.h"
#include "modes/glass/lens_cover.h"
#include "modes/glass/move_glass.h"
#include "modes/glass/raycast_click.h"
#include "modes/search/slot_outline.h"
#include "modes/tutorial/level1_tutorial.h"
#include "modes/tutorial/level2_tutorial.h"
#include "modes/tutorial/tap_choice.h"
#include "modes/tutorial/tap_order.h"
#include "modes/tutorial/tutorial_control.h"

// A struct of static functions rather than free functions, because a class can open its private
// members to all of them with one friend declaration. MoveGlass does so in its header, which is
// what lets `&MoveGlass::_cameraPos` compile below. To list a private member of another class,
// that class must name this struct as a friend too. No object of it is created.
struct OtherModesRegistration {
    static void Delete(engine::TypeRegistry& r) {
        r.add<Eraser>("Eraser")
            .field("offset", &Eraser::offset)
            .field("smoothMouse", &Eraser::smoothMouse)
            .field("erSize", &Eraser::erSize)
            .field("eraserRender", &Eraser::eraserRender)
            .field("objectErasers", &Eraser::objectErasers)
            .field("curObjectEraser", &Eraser::curObjectEraser)
            .field("isMouseDown", &Eraser::isMouseDown)
            .field("cam", &Eraser::cam)
            .field("m_Transform", &Eraser::m_Transform)
            .field("cachePos", &Eraser::cachePos)
            .field("mouse", &Eraser::mouse)
            .field("vector", &Eraser::vector)
            .field("checkCollisionTexture", &Eraser::checkCollisionTexture)
            .op("EventOnMouseDown", &Eraser::EventOnMouseDown)
            .op("ResetEraser", &Eraser::ResetEraser)
            .op("OnSpawnLevel", &Eraser::OnSpawnLevel);
        // Only `strength` is given to the registry; anything else the class holds has to be added
        // here by name before the registry knows of it.
        r.add<RubReaction>("RubReaction").field("strength", &RubReaction::strength);
        // The pixel arrays and the working texture stay out of the table: they are megabytes.
        r.add<ObjectEraser>("ObjectEraser")
            .field("isFirstLastPos", &ObjectEraser::isFirstLastPos)
            .field("hintObject", &ObjectEraser::hintObject)
            .field("spriteRend", &ObjectEraser::spriteRend)
            .field("m_Collider", &ObjectEraser::m_Collider)
            .field("zeroAlpha", &ObjectEraser::zeroAlpha)
            .field("w", &ObjectEraser::w)
            .field("h", &ObjectEraser::h)
            .field("lastPos", &ObjectEraser::lastPos)
            .field("isErased", &ObjectEraser::isErased)
            .field("_isAccept", &ObjectEraser::_isAccept)
            .field("_ratio", &ObjectEraser::_ratio)
            .field("_countPixel", &ObjectEraser::_countPixel)
            .field("_countPixelFail", &ObjectEraser::_countPixelFail)
            .field("_totalPixel", &ObjectEraser::_totalPixel)
            .field("_transform", &ObjectEraser::_transform)
            .field("mousePos", &ObjectEraser::mousePos)
            .field("sizeHit", &ObjectEraser::sizeHit)
            .field("p", &ObjectEraser::p)
            .field("start", &ObjectEraser::start)
            .field("end", &ObjectEraser::end)
            .field("dir", &ObjectEraser::dir)
            .field("linePos", &ObjectEraser::linePos)
            .field("pixel", &ObjectEraser::pixel)
            .field("worldRect", &ObjectEraser::worldRect)
            .op("BackDefault", &ObjectEraser::BackDefault);
        // The base is passed as the string "Selectable", not as a C++ type, so a misspelling here
        // would still compile.
        r.add<PressArea>("PressArea").inherits("Selectable").field("onPress", &PressArea::onPress);
    }

    // The paint types also have their headers in modes/drag, but they are registered in the Paint
    // group, so look there for PaintObject, PlayController and PaintGoal.
    static void Drag(engine::TypeRegistry& r) {
        // The string "m_Tranform" follows the member's own spelling and is a different key from
        // Eraser's "m_Transform"; changing the string alone would change the registered name while
        // the code still compiled.
        r.add<ItemDrag>("ItemDrag")
            .field("done", &ItemDrag::done)
            .field("smoothFollow", &ItemDrag::smoothFollow)
            .field("Offset", &ItemDrag::Offset)
            .field("_cameraPos", &ItemDrag::_cameraPos)
            .field("_objLastPost", &ItemDrag::_objLastPost)
            .field("vector", &ItemDrag::vector)
            .field("_camera", &ItemDrag::_camera)
            .field("win", &ItemDrag::win)
            .field("move", &ItemDrag::move)
            .field("m_Tranform", &ItemDrag::m_Tranform)
            .field("distance", &ItemDrag::distance)
            .field("vectorDistance", &ItemDrag::vectorDistance)
            .field("rotateItem", &ItemDrag::rotateItem)
            .field("rotate1", &ItemDrag::rotate1)
            .field("rotate2", &ItemDrag::rotate2)
            .op("CallAnimShake", &ItemDrag::CallAnimShake);
        r.add<DragDecoy>("DragDecoy")
            .field("radius", &DragDecoy::radius)
            .field("wobble", &DragDecoy::wobble)
            .op("React", &DragDecoy::React);
    }

    // SlotOutline comes from modes/search but is registered here, beside the glasses its mode is
    // played with.
    static void Glasses(engine::TypeRegistry& r) {
        // `_cameraPos`, `_objLastPost`, `vector`, `_camera` and `clickUI` are private and
        // reachable here only through the friend declaration. The static `Instance` is left out:
        // it belongs to the class and not to one object, so `&MoveGlass::Instance` would be a
        // plain pointer and not a pointer to member like the others.
        r.add<MoveGlass>("MoveGlass")
            .field("smoothFollow", &MoveGlass::smoothFollow)
            .field("Offset", &MoveGlass::Offset)
            .field("_cameraPos", &MoveGlass::_cameraPos)
            .field("_objLastPost", &MoveGlass::_objLastPost)
            .field("vector", &MoveGlass::vector)
            .field("_camera", &MoveGlass::_camera)
            .field("win", &MoveGlass::win)
            .field("clickUI", &MoveGlass::clickUI);
        r.add<ItemSearch>("ItemSearch").field("done", &ItemSearch::done);
        // A type with no fields or ops still needs its `add` call, since that is what puts its
        // name in the registry.
        r.add<CheckMask>("CheckMask");
        r.add<RaycastClick>("RaycastClick");
        r.add<GlassLens>("GlassLens")
            .field("radius", &GlassLens::radius)
            .field("center", &GlassLens::center)
            .field("softEdge", &GlassLens::softEdge);
        // Nothing of its state is listed. The picture copy, working texture, hole and last circle
        // are private, with no friend declaration for this struct, and the picture copy holds a
        // colour for each pixel, so it would be as heavy as the arrays kept out for ObjectEraser.
        r.add<LensCover>("LensCover");
        r.add<SlotOutline>("SlotOutline").field("alpha", &SlotOutline::alpha);
    }

    static void Tutorials(engine::TypeRegistry& r) {
        r.add<Level1_Tutorial>("Level1_Tutorial")
            .field("anim_boy", &Level1_Tutorial::anim_boy)
            .field("anim_girl", &Level1_Tutorial::anim_girl)
            .field("boy_jean", &Level1_Tutorial::boy_jean)
            .field("anim_boy_bua", &Level1_Tutorial::anim_boy_bua)
            .field("anim_boy_bao", &Level1_Tutorial::anim_boy_bao)
            .field("anim_boy_keo", &Level1_Tutorial::anim_boy_keo)
            .field("anim_girl_bua", &Level1_Tutorial::anim_girl_bua)
            .field("anim_girl_bao", &Level1_Tutorial::anim_girl_bao)
            .field("anim_girl_keo", &Level1_Tutorial::anim_girl_keo)
            .field("checkClick", &Level1_Tutorial::checkClick)
            .op("Turn", &Level1_Tutorial::Turn)
            .op("RemoveClick", &Level1_Tutorial::RemoveClick)
            .op("HideBoy", &Level1_Tutorial::HideBoy);
        // Names are listed per type, so they may repeat: "Win" here, on TapChoice and on TapOrder
        // stands for three separate methods, just as "radius" belongs to DragDecoy, GlassLens and
        // PaintObject alike.
        r.add<Level2_Tutorial>("Level2_Tutorial")
            .field("anim", &Level2_Tutorial::anim)
            .field("anim_name", &Level2_Tutorial::anim_name)
            .field("number", &Level2_Tutorial::number)
            .op("ChangeAnimation", &Level2_Tutorial::ChangeAnimation)
            .op("Win", &Level2_Tutorial::Win);
        r.add<TapChoice>("TapChoice")
            .field("answer", &TapChoice::answer)
            .field("anim", &TapChoice::anim)
            .field("states", &TapChoice::states)
            .field("reaction", &TapChoice::reaction)
            .field("lockSeconds", &TapChoice::lockSeconds)
            .field("winDelay", &TapChoice::winDelay)
            .op("Choose", &TapChoice::Choose)
            .op("Unlock", &TapChoice::Unlock)
            .op("Win", &TapChoice::Win);
        // Nearly the same list as TapChoice, with `count` in place of `answer` and `Press` in
        // place of `Choose`. The two lists are written out separately, so a field added to one
        // does not reach the other.
        r.add<TapOrder>("TapOrder")
            .field("count", &TapOrder::count)
            .field("anim", &TapOrder::anim)
            .field("states", &TapOrder::states)
            .field("reaction", &TapOrder::reaction)
            .field("lockSeconds", &TapOrder::lockSeconds)
            .field("winDelay", &TapOrder::winDelay)
            .op("Press", &TapOrder::Press)
            .op("Unlock", &TapOrder::Unlock)
            .op("Win", &TapOrder::Win);
        r.add<TutorialControl>("TutorialControl");
    }

    static void Paint(engine::TypeRegistry& r) {
        r.add<PaintObject>("PaintObject").field("radius", &PaintObject::radius);
        // Unlike ObjectEraser, whose working texture stays out of the table, this entry lists
        // `alphaTexture` itself next to its size.
        r.add<PlayController>("PlayController")
            .field("paintObjects", &PlayController::paintObjects)
            .field("targetSpriteRenderer", &PlayController::targetSpriteRenderer)
            .field("spriteExternalAlphaMaterial", &PlayController::spriteExternalAlphaMaterial)
            .field("uvSpaceMaterial", &PlayController::uvSpaceMaterial)
            .field("alphaTextureSize", &PlayController::alphaTextureSize)
            .field("alphaTexture", &PlayController::alphaTexture)
            .op("Clear", &PlayController::Clear);
        // The registered name and the member differ here: "revealed" stands for `revealed_`. Code
        // that goes through the registry must use the name without the underscore.
        r.add<PaintGoal>("PaintGoal")
            .field("reveal", &PaintGoal::reveal)
            .field("share", &PaintGoal::share)
            .field("revealed", &PaintGoal::revealed_);
    }
};

// registerModesTypes calls this last, after the level controller and the Draw types. A new group
// needs its own call here: without one it still compiles, but its types never reach the registry.
// No type appears in two groups, so each is added once per run of this function.
void registerOtherModesTypes(engine::TypeRegistry& registry) {
    OtherModesRegistration::Delete(registry);
    OtherModesRegistration::Drag(registry);
    OtherModesRegistration::Glasses(registry);
    OtherModesRegistration::Tutorials(registry);
    OtherModesRegistration::Paint(registry);
}
