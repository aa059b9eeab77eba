// Saves a PNG of the whole X display, or of one window given by its id (for looking
// at the program under Xvfb; scripts/screens uses it):
//   app_x11_screenshot out.png [window-id]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: app_x11_screenshot out.png [window-id]\n");
        return 2;
    }
    WId window = 0;
    if (argc == 3) {
        // xwininfo prints ids in hexadecimal ("0x200002"); base 0 reads both forms.
        char* end = nullptr;
        window = static_cast<WId>(std::strtoull(argv[2], &end, 0));
        if (end == argv[2] || *end != 0 || window == 0) {
            std::fprintf(stderr, "not a window id: %s\n", argv[2]);
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application{argc, argv};
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || !screen->grabWindow(window).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot grab the display\n");
        return 1;
    }
    return 0;
}
