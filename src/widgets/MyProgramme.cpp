#include "MyProgramme.h"

#include "Bidi.h"
#include "CongressTime.h"
#include "DisplayText.h"
#include "Language.h"
#include "Overlay.h"
#include "Platform.h"
#include "Plural.h"
#include "ProgrammeModel.h"
#include "Record.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

using Record::text;
namespace Key = Record::Key;

namespace {

ProgrammeModel &model() {
    return ProgrammeModel::instance();
}

} // namespace

MyProgramme::MyProgramme(QObject *parent)
    : QObject(parent)
    , m_searchResults({QStringLiteral("key"), Key::id, Key::name,
                       Key::description, Key::time, Key::type,
                       QStringLiteral("dayIndex"), QStringLiteral("section"), QStringLiteral("first"),
                       QStringLiteral("starred")},
                      QStringLiteral("key"))
    , m_nowNext({QStringLiteral("key"), QStringLiteral("kind"), Key::id, Key::name,
                 Key::time, QStringLiteral("dayIndex"), QStringLiteral("starred"), QStringLiteral("more")},
                QStringLiteral("key")) {
    ProgrammeModel &programme = model();
    connect(&programme, &ProgrammeModel::programmeChanged, this, [this] {
        updateSearch();
        updateNowNext();
        emit rowsChanged();
    });
    connect(&programme, &ProgrammeModel::favouritesChanged, this, [this] {
        updateSearch();
        updateNowNext();
        emit favouritesChanged();
        emit rowsChanged();
    });
    connect(&programme, &ProgrammeModel::changedMarksChanged, this, &MyProgramme::rowsChanged);
    connect(&programme, &ProgrammeModel::nowNextChanged, this, &MyProgramme::updateNowNext);
    // Day headings and "Now" / "Next" are drawn in the language of the moment.
    connect(&Language::instance(), &Language::changed, this, [this] {
        updateSearch();
        updateNowNext();
        emit rowsChanged();
    });
    updateNowNext();
}

QStringList MyProgramme::rowRoles() {
    return {QStringLiteral("starred"), QStringLiteral("canStar"), QStringLiteral("overlaps"),
            QStringLiteral("changed")};
}

QVariantMap MyProgramme::decorate(const QVariantMap &event) const {
    QVariantMap row = event;
    const QString id = text(event, Key::id);
    const ProgrammeModel &programme = model();
    row.insert(QStringLiteral("starred"), programme.isFavourite(id));
    row.insert(QStringLiteral("canStar"), !id.isEmpty());
    row.insert(QStringLiteral("overlaps"), programme.overlaps(id));
    row.insert(QStringLiteral("changed"), programme.isChanged(id));
    return row;
}

bool MyProgramme::shows(const QVariantMap &event) const {
    return !m_myProgrammeOnly || model().isFavourite(text(event, Key::id));
}

bool MyProgramme::hasFavourites() const {
    return !model().favourites().isEmpty();
}

QString MyProgramme::dayTitle(int dayIndex) {
    //: A congress day's heading: "Day 1 · 27 Aug".
    return tr("Day %1 \u00b7 %2").arg(dayIndex + 1).arg(CongressTime::dayDateText(dayIndex, QLocale()));
}

void MyProgramme::_setMyProgrammeOnly(bool on) {
    if (on == m_myProgrammeOnly)
        return;
    m_myProgrammeOnly = on;
    emit myProgrammeOnlyChanged();
    emit rowsChanged();
}

void MyProgramme::_toggleFavourite(const QString &id) {
    ProgrammeModel &programme = model();
    const ProgrammeModel::Starring result = programme.setFavourite(id, !programme.isFavourite(id));
    if (!result.stored)
        Overlay::instance()->showMessage(tr("Your programme could not be saved on this device."),
                                         Overlay::Tone::Error);
    else if (!result.overlaps.isEmpty())
        Overlay::instance()->showMessage(programme.overlapMessage(result.overlaps), Overlay::Tone::Warning);
}

void MyProgramme::_openEvent(const QString &id) {
    ProgrammeModel &programme = model();
    if (!programme.isChanged(id))
        return;
    programme.markSeen(id);
    // Where it is now, in the words of the notification.
    const QList<qsizetype> positions = programme.programme().withId(id);
    if (positions.isEmpty())
        return;
    const ProgrammeEvent &event = programme.programme().at(positions.first());
    const ProgrammeChanges::Change moved{ProgrammeChanges::Change::Kind::Moved, id, event.name, event.day, event.time};
    Overlay::instance()->showMessage(moved.text(), Overlay::Tone::Accent);
}

void MyProgramme::_search(const QString &text) {
    if (text == m_searchText)
        return;
    m_searchText = text;
    updateSearch();
    emit searchTextChanged();
}

void MyProgramme::_openDay(int dayIndex) {
    if (dayIndex < 0 || dayIndex > 2)
        return;
    _clearSearch();
    emit dayRequested(dayIndex);
}

void MyProgramme::updateSearch() {
    const ProgrammeModel &programme = model();
    QList<QVariantMap> rows;
    for (const SearchIndex::Group &group : programme.search(m_searchText)) {
        for (const qsizetype position : group.events) {
            const bool first = position == group.events.first();
            const ProgrammeEvent &event = programme.programme().at(position);
            rows.append({{QStringLiteral("key"), QString::number(position)},
                         {Key::id, event.id},
                         {Key::name, DisplayText::brief(event.name)},
                         {Key::description, DisplayText::whole(event.description)},
                         {Key::time, event.time},
                         {Key::type, event.type},
                         {QStringLiteral("dayIndex"), group.dayIndex},
                         {QStringLiteral("section"), dayTitle(group.dayIndex)},
                         {QStringLiteral("first"), first},
                         {QStringLiteral("starred"), programme.isFavourite(event.id)}});
        }
    }
    m_searchResults.setRecords(rows);
}

void MyProgramme::updateNowNext() {
    const ProgrammeModel &programme = model();
    const NowNext answer = programme.nowNext();
    QList<QVariantMap> rows;
    // A glance, not a list: at most two lines of what runs now and one of what comes next, the last
    // of each saying how many more there are. Starred events come first.
    auto add = [&](const QString &kind, QList<qsizetype> positions, int lines) {
        std::stable_sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
            return programme.isFavourite(programme.programme().at(a).id) &&
                   !programme.isFavourite(programme.programme().at(b).id);
        });
        const qsizetype shown = std::min<qsizetype>(lines, positions.size());
        for (qsizetype i = 0; i < shown; ++i) {
            const ProgrammeEvent &event = programme.programme().at(positions[i]);
            rows.append({{QStringLiteral("key"), kind + QString::number(positions[i])},
                         {QStringLiteral("kind"), kind},
                         {Key::id, event.id},
                         {Key::name, DisplayText::brief(eventTitle(event.name))},
                         {Key::time, event.time.trimmed()},
                         {QStringLiteral("dayIndex"), event.dayIndex},
                         {QStringLiteral("starred"), programme.isFavourite(event.id)},
                         {QStringLiteral("more"), i + 1 == shown ? int(positions.size() - shown) : 0}});
        }
    };
    add(QStringLiteral("Now"), answer.now, 2);
    add(QStringLiteral("Next"), answer.next, 1);
    m_nowNext.setRecords(rows);
}

void MyProgramme::_exportCalendar() {
    exportCalendar(ExportFile());
}

bool MyProgramme::exportCalendar(const ExportFile &exportFile) {
    ProgrammeModel &programme = model();
    const QList<qsizetype> positions = programme.exportSelection();
    if (positions.isEmpty()) {
        Overlay::instance()->showMessage(
            programme.favourites().isEmpty()
                ? tr("No event of the programme has a time a calendar can take.")
                : tr("None of your starred events has a time a calendar can take."),
            Overlay::Tone::Error);
        return false;
    }
    const QString name = programme.suggestedFileName();
    if (!exportFile.saveAndTell(programme.calendar(positions), name))
        return false;
    return true;
}
