// How long the exercise's drawing routines take, on the headless backend (the
// same pixel work as on a real window, without the copy to the screen).
#include <benchmark/benchmark.h>

#include "app/countup.h"
#include "exercise/Unitplus.h"
#include "platform/application.h"
#include "platform/headless/headless_backend.h"

namespace {

// The program with its exercise screen shown and painted, as after Play.
class Program {
public:
    Program() {
        ResetExerciseState();
        CreateWindows(app_);
        app_.ShowMainForm();
        FormPlus->Show();
        app_.RunUntilIdle();
    }

private:
    platform::HeadlessBackend backend_;
    platform::Application app_{backend_};
};

void BM_NewProblem(benchmark::State& state) {
    Program program;
    Level = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) NewProblem();
}
BENCHMARK(BM_NewProblem)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_PaintExerciseScreen(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        FormPlus->FormPaint();
    }
}
BENCHMARK(BM_PaintExerciseScreen)->Unit(benchmark::kMicrosecond);

void BM_ShowReward(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        ShowReward();
        RewardNo = RewardNo % 20 + 1;
    }
}
BENCHMARK(BM_ShowReward)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
