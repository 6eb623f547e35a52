#pragma once

namespace rot::returns {

// What a return import came to; its messages have been shown by then.
struct ImportResult {
    enum class Outcome {
        Imported,     // idRetorno is the new return register row
        Inconsistent, // routed orders had inconsistencies: the import's form lists them
        Failed,       // an error stopped it: nothing was kept
    };
    Outcome outcome = Outcome::Failed;
    double idRetorno = 0;

    static ImportResult imported(double idRetorno) { return {Outcome::Imported, idRetorno}; }
    static ImportResult inconsistent() { return {Outcome::Inconsistent, 0}; }
    static ImportResult failed() { return {Outcome::Failed, 0}; }
};

} // namespace rot::returns
