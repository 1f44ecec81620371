#pragma once

// Texts whose words follow a count ("Starts in %n minute(s)": "Starts in 1 minute", "Starts in 5
// minutes") take each language's plural forms from its catalogue (Arabic has six). English keeps its
// forms in a catalogue of its own; code that makes such a text calls `SourcePlurals::install()`
// first, so English reads right wherever it is made, with no language chosen yet:
//     SourcePlurals::install();
//     QCoreApplication::translate("ReminderPlan", "Starts in %n minute(s)", nullptr, minutes);
namespace SourcePlurals {
// Installs the English plural forms beneath every other catalogue (idempotent, per application).
void install();
} // namespace SourcePlurals
