// Timings of the solver on examples/morva.inp: one transition sweep, one
// pass of the initial steady state, the whole run; and beside them the floor
// of a sweep, the single-precision powers and exponentials that one sweep
// must evaluate, timed as bare calls on arguments of the same range. The
// ratio sweep / floor is printed at the end.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVA_BENCH=ON
//   cmake --build build-bench --target morva_bench && build-bench/bench/morva_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/disco.h"
#include "core/getax1.h"
#include "core/getprd.h"
#include "core/maxmin.h"
#include "core/payroll_tax.h"
#include "core/repeat.h"
#include "core/steady_state.h"
#include "core/steady_state_steps.h"
#include "core/transition.h"
#include "core/transition_steps.h"
#include "household/household_key.h"
#include "household/wage_profile.h"
#include "model/model_state.h"
#include "model/solver_memory.h"
#include "runtime/text_record.h"
#include "support/file_run.h"

namespace {

using namespace morva;

std::string g_dir;

std::string input_path() {
  return std::string(MORVA_SOURCE_DIR) + "/examples/morva.inp";
}

// An empty report file in the benchmark's temporary folder.
std::string report_path() {
  if (g_dir.empty()) {
    char dir[] = "/tmp/morva-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr) std::abort();
    g_dir = dir;
  }
  const std::string path = g_dir + "/morva.out";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  std::fclose(f);
  return path;
}

void set_up() {
  test::finish_run();
  test::set_up_from_file(input_path().c_str(), report_path().c_str());
}

// One sweep of the transition as GETTRN runs it after its first.
void transition_sweep() {
  trn_sweep();
}

// One pass of the initial steady state as GETSSB runs it, with the progress
// line and the new factor prices that follow an unconverged pass.
void steady_state_pass() {
  if (AIN == 1.0f && RS == 0.0f) ssb_renormalise_technology();
  GETWAG(0);
  EXPVAL(0) = (2.0f - FKA(1, 0) - FYA(1, 0)) * EXPRAT(0);
  TOBQ(0) = 1.0f - EXPVAL(0) + (FKA(1, 0) + FYA(1, 0) - 1.0f) * BEE * POPN;
  RATE(0) = (0.5f * BEE * (POPN * POPN) + MPK(0)) / TOBQ(0);
  GETAX1(0, 0);
  SW.NPASS = 1;
  ssb_solve_households(SW.NPASS);
  CAGG(0) = DISCO(1, 55, 1, POPN, 0, &CONS(1, 0));
  SSTAX(0) = GETSS0(0, WRATE(0) * LAB45(0));
  SW.ITERS = SW.ITERS + 1.0f;
  float flag = 0.0f;
  REPEAT(0, 0, flag);
  write_free(Channel::Report, {SW.ITERS, KSTOCK(0), LABOR(0)});
  GETPRD(0);
}

// The real powers and exponentials of one sweep after the first (closed
// economy, unit elasticity, no bequest motive, no maxi-min: the example),
// counted in the routines that the sweep calls; a value formed again from
// the same operands counts once:
//   GETPRD, years 1..150: 2 powers each (wage rate, return);
//   GETWAG: 55 exponentials (one per age, the same in every year);
//   GETX1, every planned age of every household: 4 powers (the leisure
//     ratio, the price index, the Euler ratio, leisure spending), the last
//     of which is GETCTR's leisure too;
//   SHAD2, every age from the update's first age to 55 with positive
//     consumption: 1 power (the shadow-wage target).
// The households are the cohorts born in years 1..150 (ages 1..55) and those
// aged i = 2..55 in year 1 (ages i..55). SHAD2's share is read off the state
// the sweep leaves.
struct Floor {
  int64_t powers = 0;
  int64_t exponentials = 0;
};

Floor count_floor() {
  Floor f;
  f.powers += 2 * 150;
  f.exponentials += 55;
  int64_t planned = 0;
  int64_t shadow = 0;
  auto household = [&](int32_t a0, int32_t y0) {
    planned += 56 - a0;
    const int32_t s = generation_slot(a0, y0);
    for (int32_t a = std::max(KSTART(s), a0); a <= 55; ++a) {
      if (CONS(a, year_of_age(a0, y0, a)) > 0.0f) ++shadow;
    }
  };
  for (int32_t j = 1; j <= 150; ++j) household(1, j);
  for (int32_t i = 2; i <= 55; ++i) household(i, 1);
  f.powers += 4 * planned + shadow;
  return f;
}

struct FloorArgs {
  std::vector<float> pow_base, pow_exp, exp_arg;
};

// Arguments in the ranges the sweep meets: bases from the leisure ratios and
// price indices of the solved path, the exponents of the household and
// production formulas, the age-efficiency exponents.
FloorArgs floor_args(const Floor& f) {
  FloorArgs a;
  const float exps[] = {-RHOM1, VEXP, GAMNEG, -RHOV, -1.0f / RHOV, 0.25f, -0.75f};
  for (int64_t i = 0; i < f.powers; ++i) {
    const int32_t age = static_cast<int32_t>(i % 55) + 1;
    const int32_t t = static_cast<int32_t>((i / 55) % 150) + 1;
    const float x = SUMWAG(t, age) * (FYM(age, t) + FWM(age, t) - 1.0f) / ALPHA / FCM(age, t);
    const int32_t k = static_cast<int32_t>(i % 7);
    a.pow_exp.push_back(exps[k]);
    a.pow_base.push_back(k == 1 ? 1.0f + ALPHA * std::pow(x, -RHOM1) : x);
  }
  for (int64_t i = 0; i < f.exponentials; ++i) {
    const float fa = static_cast<float>(i % 55 + 1);
    a.exp_arg.push_back((EPC0 + EPC1 * fa) + (EPC2 * fa * fa));
  }
  return a;
}

// The state of a solved transition, on which further sweeps run.
void solved_transition() {
  set_up();
  GETSSB();
  GETSSF();
  GETTRN();
}

Floor g_floor;

void BM_TransitionSweep(benchmark::State& state) {
  solved_transition();
  transition_sweep();
  for (auto _ : state) transition_sweep();
  g_floor = count_floor();
  state.counters["powers"] = static_cast<double>(g_floor.powers);
  state.counters["exps"] = static_cast<double>(g_floor.exponentials);
}
BENCHMARK(BM_TransitionSweep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The floor's calls, once.
void floor_pass(const FloorArgs& a) {
  const size_t np = a.pow_base.size();
  const size_t ne = a.exp_arg.size();
  for (size_t i = 0; i < np; ++i) {
    float r = std::pow(a.pow_base[i], a.pow_exp[i]);
    benchmark::DoNotOptimize(r);
  }
  for (size_t i = 0; i < ne; ++i) {
    float r = std::exp(a.exp_arg[i]);
    benchmark::DoNotOptimize(r);
  }
}

void BM_SweepFloor(benchmark::State& state) {
  solved_transition();
  transition_sweep();
  const FloorArgs a = floor_args(count_floor());
  for (auto _ : state) floor_pass(a);
  state.counters["calls"] = static_cast<double>(a.pow_base.size() + a.exp_arg.size());
}
BENCHMARK(BM_SweepFloor)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_SteadyStatePass(benchmark::State& state) {
  set_up();
  GETSSB();
  for (auto _ : state) steady_state_pass();
}
BENCHMARK(BM_SteadyStatePass)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void BM_WholeRun(benchmark::State& state) {
  const std::string input = input_path();
  for (auto _ : state) {
    test::finish_run();
    test::set_up_from_file(input.c_str(), report_path().c_str());
    solve_and_report();
    test::finish_run();
  }
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Console output as usual, and the fastest time per iteration of each
// benchmark kept for the ratio.
// Sweep and floor timed in alternation, many times, so that the machine's
// changing speed (it is shared) falls on both alike, the fastest of each;
// and in each round a second sweep timed by its stages, to show where a
// sweep's time goes.
struct Alternated {
  double sweep = 1e30;
  double floor = 1e30;
  double prices = 1e30;      // factor prices, wages, tax factors, q and rate paths
  double households = 1e30;  // every household's solve
  double markets = 1e30;     // aggregate consumption, market clearing
};

Alternated alternated(int32_t rounds) {
  solved_transition();
  transition_sweep();
  const FloorArgs a = floor_args(count_floor());
  Alternated best;
  using Clock = std::chrono::steady_clock;
  auto keep = [](double& b, Clock::time_point from, Clock::time_point to) {
    b = std::min(b, std::chrono::duration<double>(to - from).count());
  };
  for (int32_t r = 0; r < rounds; ++r) {
    const auto t0 = Clock::now();
    transition_sweep();
    const auto t1 = Clock::now();
    floor_pass(a);
    const auto t2 = Clock::now();
    trn_factor_prices();
    trn_q_path();
    trn_rate_path();
    const auto t3 = Clock::now();
    trn_households();
    const auto t4 = Clock::now();
    trn_aggregate_consumption();
    SW.NBAD = trn_clear_markets();
    const auto t5 = Clock::now();
    keep(best.sweep, t0, t1);
    keep(best.floor, t1, t2);
    keep(best.prices, t2, t3);
    keep(best.households, t3, t4);
    keep(best.markets, t4, t5);
  }
  return best;
}

class Reporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  Reporter() : ConsoleReporter(isatty(1) ? OO_Defaults : OO_Tabular) {}
  std::map<std::string, double> best;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
      const double t = r.real_accumulated_time / static_cast<double>(r.iterations);
      const std::string name = r.run_name.function_name;
      if (best.count(name) == 0 || t < best[name]) best[name] = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto sweep = reporter.best.find("BM_TransitionSweep");
  const auto floor = reporter.best.find("BM_SweepFloor");
  const bool both = sweep != reporter.best.end() && floor != reporter.best.end();
  Alternated alt;
  if (both) alt = alternated(1000);

  test::finish_run();
  if (!g_dir.empty()) {
    std::remove((g_dir + "/morva.out").c_str());
    rmdir(g_dir.c_str());
  }

  if (both) {
    std::printf("\nsweep: %.0f us for %lld powers and %lld exponentials; floor: %.0f us\n",
                sweep->second * 1e6, static_cast<long long>(g_floor.powers),
                static_cast<long long>(g_floor.exponentials), floor->second * 1e6);
    std::printf("sweep / floor = %.2f\n", sweep->second / floor->second);
    std::printf("in alternation, fastest of 1000 each: sweep %.0f us, floor %.0f us, ratio %.2f\n",
                alt.sweep * 1e6, alt.floor * 1e6, alt.sweep / alt.floor);
    std::printf("stages in floors: prices %.2f, households %.2f, markets %.2f\n",
                alt.prices / alt.floor, alt.households / alt.floor, alt.markets / alt.floor);
  }
  return 0;
}
