/*
 * Routes the beep through one replaceable handler shared by the whole process; while no function
 * is installed, the application's system beep sounds.
 */
#include "platform/ui/beep.h"

#include <QApplication>

namespace ui {

namespace {
std::function<void()>& handler() {
    static std::function<void()> installed;
    return installed;
}
} // namespace

void beep() {
    if (handler())
        handler()();
    else
        QApplication::beep();
}

std::function<void()> setBeepHandler(std::function<void()> replacement) {
    std::function<void()> previous = std::move(handler());
    handler() = std::move(replacement);
    return previous;
}

} // namespace ui
