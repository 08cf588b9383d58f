// What a study form's filter box costs when a study is opened: the stored filter given to the
// box, the box shown, laid out and painted. One line without blanks, the hardest text to lay
// out: a short filter, the longest the compiler takes (64 Ki characters), and 1 MiB, which
// the box holds aside and does not lay out. Target: every case well under 100 ms.

#include <cstdlib>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "Views/Controls/EventFilterEditor.h"
#include "BenchSupport.h"

namespace orbalt {
namespace {

QString OneLongLine(qsizetype length)
{
    const QString piece = QStringLiteral("IsDirect(Sun)&&");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

void BM_FilterBoxShowsAStoredFilter(benchmark::State& state)
{
    const QString text = OneLongLine(state.range(0));
    for (auto _ : state) {
        QWidget window;
        window.resize(900, 200);
        auto* editor = new EventFilterEditor(&window);
        editor->setGeometry(10, 10, 860, 74);
        editor->SetFilterScript(text);
        window.show();
        window.repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(editor->FilterScript().size());
    }
    state.counters["characters"] = static_cast<double>(text.size());
}
BENCHMARK(BM_FilterBoxShowsAStoredFilter)
    ->Arg(1024)
    ->Arg(65536)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace orbalt

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return orbalt::bench::RunRegistered(argc, argv);
}
