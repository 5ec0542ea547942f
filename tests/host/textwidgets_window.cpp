// textwidgets-window: the platform's text widgets in one window on a real X server, for
// textwidgets_xvfb_test. On start it prints one line "name x y" per target, the screen position to
// click, then "ready"; on the line "quit" from its standard input it prints "name: text" for each
// widget (line ends as "|") and "alignment: left" (right, centre, justified) for the rich-text
// editor's first paragraph, and ends with exit code 0.

#include "platform/richtext/richtexteditor.h"
#include "platform/richtext/richtexttoolbar.h"
#include "platform/richtext/richtexttypes.h"

#include "platform/ui/memo.h"
#include <QTextBlock>
#include <QTextDocument>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSocketNotifier>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstdio>
#include <unistd.h>

namespace {

void printCenter(const char* name, QWidget* widget) {
    const QPoint p = widget->mapToGlobal(widget->rect().center());
    std::printf("%s %d %d\n", name, p.x(), p.y());
}

QString oneLine(QString text) { return text.replace(QChar(u'\n'), QChar(u'|')); }

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* editor = new richtext::RichTextEditor(&window);
    auto* bar = new richtext::RichTextToolBar(editor, false, &window);
    auto* memo = new ui::Memo(&window);
    layout->addWidget(bar);
    layout->addWidget(editor);
    layout->addWidget(memo);
    window.resize(700, 500);
    window.show();
    window.activateWindow();
    app.processEvents();
    while (!window.isActiveWindow() && app.activeWindow() == nullptr)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);

    printCenter("richtext", editor->textEdit()->viewport());
    printCenter("paste", bar->widgetForAction(bar->action(QStringLiteral("WPI_Paste"))));
    printCenter("memo", memo->viewport());
    printCenter("fontsize", bar->fontSizeList());
    printCenter("find", bar->widgetForAction(bar->action(QStringLiteral("WPI_Find"))));
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[64] = {};
        if (::read(STDIN_FILENO, line, sizeof line - 1) <= 0 || QByteArray(line).startsWith("quit")) {
            std::printf("richtext: %s\n", qPrintable(oneLine(editor->document()->toPlainText())));
            static const char* const alignments[] = {"left", "right", "centre", "justified"};
            std::printf(
                "alignment: %s\n",
                alignments[int(richtext::alignmentOf(editor->document()->firstBlock().blockFormat().alignment()))]);
            std::printf("memo: %s\n", qPrintable(oneLine(memo->toPlainText())));
            std::printf("fontsize: %s\n", qPrintable(bar->fontSizeList()->currentText()));
            std::fflush(stdout);
            app.quit();
        }
    });
    return app.exec();
}
