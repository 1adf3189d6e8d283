// Each benchmark runs fifteen times, all of them in random order, and only the
// aggregates are reported: the date core and its references then share the
// same load of the machine, and the medians can be set side by side. Flags on
// the command line come after these and win.
#include <benchmark/benchmark.h>

#include <vector>

int main(int argc, char** argv)
{
    static char wiederholungen[] = "--benchmark_repetitions=15";
    static char gemischt[] = "--benchmark_enable_random_interleaving=true";
    static char nur_zusammenfassung[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> argumente{argv[0], wiederholungen, gemischt, nur_zusammenfassung};
    argumente.insert(argumente.end(), argv + 1, argv + argc);
    int anzahl = static_cast<int>(argumente.size());
    benchmark::Initialize(&anzahl, argumente.data());
    if (benchmark::ReportUnrecognizedArguments(anzahl, argumente.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
