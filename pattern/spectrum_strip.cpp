#include "pattern/spectrum_strip.h"

#include "model/grid_samples.h"
#include "model/intensity.h"
#include "model/sampling_grid.h"
#include "pattern/certain_component.h"
#include "pattern/fast_spectrum_sum.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>

// A WebAssembly build without thread support has no second thread to start (nor the jthread
// of its older library): the page computes on its one thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define GITTER_HELPER_THREAD 0
#else
#define GITTER_HELPER_THREAD 1
#include <stop_token>
#include <system_error>
#include <thread>
#endif

namespace {

// The column in extended precision, in the defined order. s is the caller's own copy.
TScreenColor ExactColumn(SimulationState& s, Extended angle, const std::vector<StripLine>& lines,
                         const SpectrumStripRule& rule) {
    s.Angle = angle;
    SpectrumSum sum;
    for (const StripLine& line : lines) {
        s.Wavelength = line.wavelength;
        IntensityAt(s);
        s.Intensity = s.Intensity * line.weight;
        sum.R += line.color.WaveRed * s.Intensity;
        sum.B += line.color.WaveBlue * s.Intensity;
        sum.G += line.color.WaveGreen * s.Intensity;
    }
    return SpectrumStripColor(sum, rule);
}

FastLineSet FastLines(const SimulationState& s, const std::vector<StripLine>& lines) {
    std::vector<FastLine> fast;
    fast.reserve(lines.size());
    for (const StripLine& line : lines) {
        const double weight = static_cast<double>(line.weight);
        const double r = line.color.WaveRed * weight, g = line.color.WaveGreen * weight,
                     b = line.color.WaveBlue * weight;
        fast.push_back({static_cast<double>(Pi * s.SlitWidth / line.wavelength),
                        static_cast<double>(Pi * s.GratingConstant / line.wavelength), r, g, b,
                        std::max({r, g, b})});
    }
    return {fast.data(), fast.size()};
}

class StripJob {
  public:
    StripJob(const SimulationState& s, const std::vector<StripLine>& lines, const SpectrumStripRule& rule,
             StripShare share)
        : state_(s), lines_(lines), fast_(FastLines(s, lines)), rule_(rule), share_(share) {}

    // Takes the share's chunks of samples until none is left; returns after each chunk, so
    // that the calling thread can report progress.
    bool RunChunk() {
        const int first = (share_.index + share_.count * next_.fetch_add(1)) * SamplesPerChunk;
        if (first >= SampleCount)
            return false;
        const int last = std::min(first + SamplesPerChunk, SampleCount);
        SimulationState own = state_;
        for (int i = first; i < last; ++i)
            results_[i] = Column(own, i);
        done_.fetch_add(last - first);
        return true;
    }
    int done() const { return done_.load(); }
    int exactColumns() const { return exact_.load(); }
    const TScreenColor& result(int i) const { return results_[i]; }

  private:
    TScreenColor Column(SimulationState& own, int index) const {
        const Extended angle = GridSamples()[index].angle;
        const double sinTheta = static_cast<double>(GridSamples()[index].sine);
        const FastSums sums = FastSpectrumSums(sinTheta, own.SlitCount, fast_);
        const auto r = CertainComponent(sums.red, sums.error, rule_);
        const auto g = CertainComponent(sums.green, sums.error, rule_);
        const auto b = CertainComponent(sums.blue, sums.error, rule_);
        if (r && g && b)
            return {*r, *g, *b};
        exact_.fetch_add(1);
        return ExactColumn(own, angle, lines_, rule_);
    }

    const SimulationState state_;
    const std::vector<StripLine>& lines_;
    const FastLineSet fast_;
    const SpectrumStripRule rule_;
    const StripShare share_;
    std::array<TScreenColor, SampleCount> results_{};
    std::atomic<int> next_{0};
    std::atomic<int> done_{0};
    mutable std::atomic<int> exact_{0};
};

} // namespace

int SamplesInShare(StripShare share) {
    int count = 0;
    for (int i = 0; i < SampleCount; ++i)
        count += ShareOfSample(i, share.count) == share.index;
    return count;
}

void MergeStripShares(const std::vector<const ScreenColors*>& shares, ScreenColors& colors) {
    colors = *shares.front();
    const auto& samples = GridSamples();
    const int count = static_cast<int>(shares.size());
    for (int i = 0; i < SampleCount; ++i)
        colors[samples[i].column] = (*shares[ShareOfSample(i, count)])[samples[i].column];
}

int ComputeSpectrumStrip(SimulationState& s, const std::vector<StripLine>& lines,
                         const SpectrumStripRule& rule, ScreenColors& colors,
                         const std::function<void(int)>& progress, StripShare share) {
    StripJob job(s, lines, rule, share);
    int reported = 0;
    auto report = [&](int upTo) {
        while (reported < upTo)
            progress(++reported);
    };

    // The helper works on the job on this stack frame, so it must never outlive the frame: as a
    // jthread it is asked to stop after its chunk and joined on every way out of the block,
    // including an exception thrown by progress. Its own failure is carried over and rethrown
    // here; a thread cannot throw into another.
    std::exception_ptr helperFailure;
    {
#if GITTER_HELPER_THREAD
        std::jthread helper;
        if (std::thread::hardware_concurrency() > 1) {
            try {
                helper = std::jthread([&job, &helperFailure](std::stop_token stop) {
                    try {
                        while (!stop.stop_requested() && job.RunChunk()) {
                        }
                    } catch (...) {
                        helperFailure = std::current_exception();
                    }
                });
            } catch (const std::system_error&) {
                // No second thread to be had: this thread does all the work.
            }
        }
#endif
        while (job.RunChunk())
            report(job.done());
    }
    if (helperFailure)
        std::rethrow_exception(helperFailure);
    report(SamplesInShare(share));

    const auto& samples = GridSamples();
    for (int i = 0; i < SampleCount; ++i)
        if (ShareOfSample(i, share.count) == share.index)
            colors[samples[i].column] = job.result(i);

    // The working fields as the last evaluation of the extended sweep leaves them.
    if (!lines.empty()) {
        const StripLine& last = lines.back();
        s.Angle = samples.back().angle;
        s.Wavelength = last.wavelength;
        IntensityAt(s);
        s.Intensity = s.Intensity * last.weight;
    }
    s.Angle = samples.back().angle + SampleStep;
    return job.exactColumns();
}
