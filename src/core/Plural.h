#pragma once

#include <QString>

// A text whose words follow a count: "Starts in %n minute(s)" reads "Starts in 1 minute" and
// "Starts in 5 minutes" in English, and takes each language's own plural forms from its catalogue
// (Arabic has six). English keeps its forms in a catalogue of its own, installed the first time a
// plural text is asked for, so the English texts read right wherever they are made, with no
// language chosen yet. Mark the text for the catalogues where it is written:
//     plural(QT_TRANSLATE_N_NOOP("ReminderPlan", "Starts in %n minute(s)"), minutes)
struct PluralText {
    const char *context;
    const char *text;
};

QString plural(PluralText text, int count);

namespace SourcePlurals {
// Installs the English plural forms beneath every other catalogue (idempotent, per application).
void install();
} // namespace SourcePlurals
