// The window's notices: a line that tells the user for a few seconds what
// became of a printout or a saved screen, over the bottom of the picture
// (so that it is seen in full screen too) and in the title.
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

namespace vesk::platform {

void showNotice(SdlWindowState& s, const std::string& text) {
    if (s.window == nullptr || s.shutDown) {
        return;
    }
    s.notice = text;
    SDL_SetWindowTitle(s.window, text.c_str());
    s.noticeEndsAt = SdlClock::now() + kNoticeTime;
    renderFrame(s);
}

void endNoticeWhenDue(SdlWindowState& s) {
    if (s.noticeEndsAt && SdlClock::now() >= *s.noticeEndsAt) {
        s.noticeEndsAt.reset();
        s.notice.clear();
        SDL_SetWindowTitle(s.window, s.title.c_str());
        renderFrame(s);
    }
}

void SdlBackend::showNotice(const std::string& text) {
    vesk::platform::showNotice(*state_, text);
}

std::string SdlBackend::shownNotice() const {
    return state_->notice;
}

} // namespace vesk::platform
