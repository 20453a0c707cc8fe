// How long the exercise's drawing routines take, on the headless backend (the
// same pixel work as on a real window, without the copy to the screen), and the
// processor time of a whole solved problem as a child solves it.
#include <benchmark/benchmark.h>

#include <string>

#include "app/countup.h"
#include "exercise/Unitplus.h"
#include "platform/application.h"
#include "platform/headless/headless_backend.h"

namespace {

// The program with its exercise screen shown and painted, as after Play.
class Program {
public:
    Program() {
        // Beside the build's sound folder, so every cue reads its real file.
        backend_.SetProgramPath(COUNTUP_PROGRAM_PATH);
        ResetExerciseState();
        CreateWindows(app_);
        app_.ShowMainForm();
        FormPlus->Show();
        app_.RunUntilIdle();
    }

    platform::HeadlessBackend& Backend() { return backend_; }
    platform::Application& App() { return app_; }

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

// Every digit of the three numbers clicked on its button, each with its cue and
// picture, the reward, then a click on the background for the next problem: the
// processor time per problem (the cues' seconds pass on the virtual clock).
void BM_SolvedProblem(benchmark::State& state) {
    Program program;
    platform::HeadlessBackend& backend = program.Backend();
    const platform::HotZone* buttons[10] = {&FormPlus->Img_0, &FormPlus->Img_1, &FormPlus->Img_2, &FormPlus->Img_3,
                                            &FormPlus->Img_4, &FormPlus->Img_5, &FormPlus->Img_6, &FormPlus->Img_7,
                                            &FormPlus->Img_8, &FormPlus->Img_9};
    // At a child's pace: two presses of one button never make a double click.
    const auto click = [&](platform::Point at) {
        backend.PostClick(FormPlus->Handle(), at, platform::MouseButton::Left, backend.NowMs() + 600);
        program.App().RunUntilIdle();
    };
    const auto middle = [](const platform::Rect& r) {
        return platform::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    Level = 3;
    NewProblem();
    for (auto _ : state) {
        for (const int number : {OperandA, OperandB, Sum})
            for (const char digit : std::to_string(number)) click(middle(buttons[digit - '0']->Bounds()));
        if (Stage != 5) {
            const std::string why =
                backend.Messages().empty() ? "stage " + std::to_string(Stage) : backend.Messages().back().text;
            state.SkipWithError(("the problem was not solved: " + why).c_str());
            break;
        }
        click(platform::Point{700, 560});
        backend.ClearSoundCalls();
    }
}
BENCHMARK(BM_SolvedProblem)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
