#pragma once

// The bookkeeping every benchmark program shares: the fastest run of each side,
// overall and within each round (on shared cores the minimum is the figure least
// disturbed by the neighbours), the ratio ours / baseline per round, and the
// closing table against each pair's target: met by the fastest runs, or by every
// round where a pair must hold in each.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

enum class Judged { EveryRound, Fastest };

struct Pair {
    const char *label;
    const char *ours;
    const char *baseline;
    double target;
    const char *counter = "ratio"; // the ratio's name on our side's line
    Judged judged = Judged::EveryRound;
    double worstLimit = 0; // when above 0, the worst round must also stay under it
};

class RatioBook {
public:
    explicit RatioBook(std::vector<Pair> pairs) : m_pairs(std::move(pairs)) {}

    // Before a benchmark's runs: its fastest run of this round starts afresh.
    void startRound(const std::string &name) { m_round.erase(name); }

    void record(const std::string &name, double seconds)
    {
        for (auto *store : {&m_best, &m_round}) {
            auto [it, fresh] = store->emplace(name, seconds);
            if (!fresh)
                it->second = std::min(it->second, seconds);
        }
    }

    // Our side against its baselines run before it in the same round.
    void report(benchmark::State &state, const std::string &ours)
    {
        for (const Pair &pair : m_pairs) {
            if (ours != pair.ours)
                continue;
            const auto base = m_round.find(pair.baseline);
            const auto mine = m_round.find(pair.ours);
            if (base == m_round.end() || mine == m_round.end())
                continue;
            const double ratio = mine->second / base->second;
            state.counters[pair.counter] = ratio;
            m_roundRatios[pair.label].push_back(ratio);
        }
    }

    void printSummary() const
    {
        std::printf("\nFastest run of each side, ratio = ours / baseline; worst = the highest ratio of one round;\n"
                    "OVER: the ratio over its target (*: the worst, for a target every round must meet),\n"
                    "or a worst round at or over the pair's limit where it has one\n");
        std::printf("%-26s %12s %12s %8s %8s %8s\n", "path", "ours ms", "baseline ms", "ratio", "worst", "target");
        for (const Pair &pair : m_pairs) {
            const auto mine = m_best.find(pair.ours);
            const auto base = m_best.find(pair.baseline);
            if (mine == m_best.end() || base == m_best.end())
                continue;
            const double ratio = mine->second / base->second;
            const auto rounds = m_roundRatios.find(pair.label);
            const double worst = rounds == m_roundRatios.end()
                                     ? ratio
                                     : *std::max_element(rounds->second.begin(), rounds->second.end());
            const bool everyRound = pair.judged == Judged::EveryRound;
            const bool over = (everyRound ? worst : ratio) > pair.target
                              || (pair.worstLimit > 0 && worst >= pair.worstLimit);
            std::printf("%-26s %12.2f %12.2f %8.2f %8.2f %7.1f%s%s\n", pair.label, mine->second * 1e3,
                        base->second * 1e3, ratio, worst, pair.target, everyRound ? "*" : " ", over ? "  OVER" : "");
        }
    }

private:
    std::vector<Pair> m_pairs;
    std::map<std::string, double> m_best;
    std::map<std::string, double> m_round;
    std::map<std::string, std::vector<double>> m_roundRatios;
};

} // namespace bench
