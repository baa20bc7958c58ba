#include "services/ad_video_overlay.h"

namespace services {

// Placeholder until the interface module has buttons.
void AdVideoOverlay::Open() {}
void AdVideoOverlay::Close() {}
bool AdVideoOverlay::IsOpen() {
    return false;
}

}  // namespace services
