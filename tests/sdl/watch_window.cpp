// watch-window WINDOW_ID: follows an X window from outside, as a person
// looking at it would, for the timing of the suite's changes of program.
// Every millisecond it reads the window's title and three rows of its
// pixels (at a quarter, half and three quarters of its height) and prints,
// with the CLOCK_REALTIME nanoseconds it saw them (date +%s%N's clock):
//
//     <ns> title <the new title>
//     <ns> frame
//
// at each change of the title and of the rows; "<ns> gone" when the window
// is destroyed, and then ends.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

bool windowGone = false;
int noteError(Display*, XErrorEvent*) {
    windowGone = true;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: watch-window WINDOW_ID\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("watch-window: no display\n", stderr);
        return 1;
    }
    XSetErrorHandler(noteError);
    const Window window = std::strtoul(argv[1], nullptr, 0);
    std::string title;
    std::vector<std::uint32_t> rows, seen;
    for (;;) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) == 0 || windowGone) {
            std::printf("%lld gone\n", nowNs());
            return 0;
        }
        char* name = nullptr;
        if (XFetchName(display, window, &name) != 0 && name != nullptr) {
            if (title != name) {
                title = name;
                std::printf("%lld title %s\n", nowNs(), name);
                std::fflush(stdout);
            }
            XFree(name);
        }
        rows.clear();
        for (const int share : {1, 2, 3}) {
            XImage* image =
                XGetImage(display, window, 0, attributes.height * share / 4,
                          static_cast<unsigned>(attributes.width), 1, AllPlanes, ZPixmap);
            if (image == nullptr) {
                continue;
            }
            for (int x = 0; x < attributes.width; ++x) {
                rows.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, 0)));
            }
            XDestroyImage(image);
        }
        if (rows != seen) {
            if (!seen.empty()) {
                std::printf("%lld frame\n", nowNs());
                std::fflush(stdout);
            }
            seen = rows;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
