// A level template as the game reads it: from a content file, parsed, then built into
// detached objects (every registered component type, field and reference).

#include <cstdint>
#include <memory>
#include <string>

#include "app/register_types.h"
#include "engine/core/content_loader.h"
#include "engine/core/content_path.h"
#include "engine/core/game_object.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        RegisterAllTypes();
        engine::ContentPath::SetRoot(fuzz::ScratchDir());
        return true;
    }();
    (void)ready;
    fuzz::WriteScratch("Levels/Fuzz.json", data, size);
    std::string error;
    auto prefab = engine::ContentLoader::ReadFile("Levels/Fuzz.json", &error);
    if (!prefab) return 0;
    std::unique_ptr<engine::GameObject> built;
    engine::ContentLoader::BuildPrefab(*prefab, built);
    return 0;
}
