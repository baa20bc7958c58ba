#pragma once
/// Holds back the process's standard error for a scope. Sound libraries print a burst of
/// errors to it while probing for a device that is not there (ALSA without a card); we report
/// the outcome ourselves in one log line instead. Start-up only: other threads writing to
/// standard error meanwhile would lose their output too.

namespace engine {

class StderrSilencer {
  public:
    StderrSilencer();
    ~StderrSilencer();
    StderrSilencer(const StderrSilencer&) = delete;
    StderrSilencer& operator=(const StderrSilencer&) = delete;

  private:
    int saved_ = -1;  // the real standard error while silenced
};

}  // namespace engine
