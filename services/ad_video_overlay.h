#pragma once
/// What a windowed run shows while a rewarded video plays: a full-screen canvas over the
/// game with a countdown and a close button. Plain engine objects, kept across scene loads
/// while they exist, made when the video opens and destroyed when it ends.

namespace services {

class AdVideoOverlay {
  public:
    static void Open();
    static void Close();
    static bool IsOpen();
};

}  // namespace services
