#include "TunisiaGuidePageState.h"

#include "AppServices.h"
#include "DisplayText.h"
#include "GoogleSheetApi.h"
#include "Language.h"
#include "Outbox.h"

#include <QJsonObject>
#include "Logging.h"
#include "Overlay.h"
#include "Platform.h"
#include "Record.h"
#include "UserProvider.h"

using Record::text;
namespace Key = Record::Key;

namespace {

// The chips and note of an emergency card, as row keys. The lines are read from the item as stored;
// a seeded item still as seeded shows them in the app's language.
void putEmergencyLines(QVariantMap &row, const QString &title, const QString &description) {
    const EmergencyLines lines = GuideRules::emergencyLines(description);
    EmergencyLines shown = lines;
    if (const auto translated = GuideRules::shownDefault(title, description)) {
        // The translated description keeps the seeded order: emergency, general (when there is
        // one), note.
        const QStringList parts = translated->second.split(QLatin1Char('\n'));
        shown.emergency = parts.value(0);
        shown.general = lines.general.isEmpty() ? QString() : parts.value(1);
        shown.note = parts.constLast();
    }
    row.insert(QStringLiteral("emergencyLine"), shown.emergency);
    row.insert(QStringLiteral("emergencyNumber"), GuideRules::numberOf(lines.emergency));
    row.insert(QStringLiteral("generalLine"), shown.general);
    row.insert(QStringLiteral("generalNumber"), GuideRules::numberOf(lines.general));
    row.insert(QStringLiteral("noteLine"), shown.note);
}

const QStringList rowRoles{
    QStringLiteral("key"),          QStringLiteral("kind"),          QStringLiteral("group"),
    Key::category,     Key::name,          QStringLiteral("icon"),
    QStringLiteral("color"),        QStringLiteral("categoryHint"),  QStringLiteral("itemId"),
    Key::title,        Key::description,   QStringLiteral("emergency"),
    QStringLiteral("indexInGroup"), QStringLiteral("emergencyLine"), QStringLiteral("emergencyNumber"),
    QStringLiteral("generalLine"),  QStringLiteral("generalNumber"), QStringLiteral("noteLine"),
    QStringLiteral("waiting"),
};
} // namespace

// ---- the add dialog ----------------------------------------------------------------------------

AddGuideItemForm::AddGuideItemForm(TunisiaGuidePageState *page)
    : FormState(page)
    , m_page(page) {}

void AddGuideItemForm::setCategoryIndex(int index) {
    if (index < 0 || index >= GuideRules::categories().size() || index == m_categoryIndex)
        return;
    m_categoryIndex = index;
    emit changed();
}

QString AddGuideItemForm::category() const {
    return GuideRules::categories().at(m_categoryIndex).name;
}

void AddGuideItemForm::setTitle(const QString &title) {
    if (title == m_title)
        return;
    m_title = title;
    emit changed();
}

void AddGuideItemForm::setDescription(const QString &description) {
    if (description == m_description)
        return;
    m_description = description;
    emit changed();
}

QVariantList AddGuideItemForm::categories() const {
    QVariantList out;
    for (const GuideCategory &c : GuideRules::categories())
        out.append(QVariantMap{{Key::name, c.name},
                               {QStringLiteral("icon"), c.icon},
                               {QStringLiteral("color"), c.color.name()}});
    return out;
}

QString AddGuideItemForm::dialogTitle() const {
    return editing() ? tr("Edit Guide Item") : tr("Add New Guide Item");
}

QString AddGuideItemForm::acceptText() const {
    //: The dialog's button that keeps the changes, or that adds the new item.
    return editing() ? tr("Save", "button") : tr("Add", "button");
}

void AddGuideItemForm::openFor(const QVariantMap &item) {
    if (isOpen())
        return;
    m_seen.clear();
    for (const char *key : {"id", "category", "title", "description"})
        m_seen.insert(QLatin1String(key), item.value(QLatin1String(key)).toString());
    // The category as the guide shows it (the same lookup, so 'nightlife' edits as "General").
    const QString name = GuideRules::getCategoryInfo(m_seen.value(QStringLiteral("category")).toString()).name;
    m_categoryIndex = 0;
    for (qsizetype i = 0; i < GuideRules::categories().size(); ++i)
        if (GuideRules::categories().at(i).name == name)
            m_categoryIndex = int(i);
    m_title = m_seen.value(QStringLiteral("title")).toString();
    m_description = m_seen.value(QStringLiteral("description")).toString();
    emit changed();
    _open();
}

void AddGuideItemForm::dismissed() {
    m_seen.clear();
    emit changed();
}

void AddGuideItemForm::aboutToOpen() {
    if (!m_seen.isEmpty())
        return;
    m_categoryIndex = 0;
    m_title.clear();
    m_description.clear();
    emit changed();
}

QCoro::Task<> AddGuideItemForm::submit() {
    if (m_title.isEmpty() || m_description.isEmpty()) {
        Overlay::instance()->showMessage(tr("Please fill all fields"), Overlay::Tone::Accent);
        co_return;
    }
    // Only an organiser's page takes an item, whoever opened the form.
    if (!m_page || !m_page->isAdmin())
        co_return;
    if (editing()) {
        co_await save();
        co_return;
    }
    QPointer<AddGuideItemForm> self(this);
    setSubmitting(true);
    Outbox &outbox = Outbox::instance();
    const QJsonObject record{{QStringLiteral("id"), outbox.newId()},
                             {QStringLiteral("category"), category()},
                             {QStringLiteral("title"), m_title},
                             {QStringLiteral("description"), m_description}};
    const Outbox::Delivery delivery =
        co_await outbox.submit(Outbox::guideItem, tr("Guide item: %1").arg(m_title.left(60)), record);
    if (!self)
        co_return;
    setSubmitting(false);
    QPointer<TunisiaGuidePageState> page = m_page;
    if (delivery.outcome == Outbox::Outcome::Kept) {
        close();
        if (ScreenState::stillShown(page))
            Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    const bool added = delivery.outcome == Outbox::Outcome::Sent;
    if (!added) {
        // The dialog keeps what was typed, so "Add" can be pressed again.
        if (ScreenState::stillShown(page))
            page->_showSnackBar(tr("Failed to add item"), true);
        co_return;
    }
    close();
    if (!ScreenState::stillShown(page))
        co_return;
    co_await page->loadGuideItems();
    if (ScreenState::stillShown(page))
        page->_showSnackBar(tr("Item added successfully"));
}

QCoro::Task<> AddGuideItemForm::save() {
    QPointer<AddGuideItemForm> self(this);
    setSubmitting(true);
    QVariantMap values{{QStringLiteral("title"), m_title}, {QStringLiteral("description"), m_description}};
    // A category the organiser left alone keeps its text as typed in the sheet.
    const QString seenCategory = m_seen.value(QStringLiteral("category")).toString();
    if (GuideRules::getCategoryInfo(seenCategory).name != category())
        values.insert(QStringLiteral("category"), category());
    // Through the outbox like every write: an edit that cannot go now waits on the device, and is
    // checked when it goes against what the row holds then.
    const QJsonObject record{{QStringLiteral("seen"), QJsonObject::fromVariantMap(m_seen)},
                             {QStringLiteral("values"), QJsonObject::fromVariantMap(values)}};
    const Outbox::Delivery delivery = co_await Outbox::instance().submit(
        Outbox::guideEdit, tr("Edit guide item: %1").arg(m_title.left(60)), record);
    if (!self)
        co_return;
    setSubmitting(false);
    QPointer<TunisiaGuidePageState> page = m_page;
    if (delivery.outcome == Outbox::Outcome::Kept) {
        close();
        m_seen.clear();
        emit changed();
        if (ScreenState::stillShown(page))
            Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    const GoogleSheetApi::Edit edit = Outbox::editOf(delivery.outcome);
    if (edit == GoogleSheetApi::Edit::Failed) {
        if (ScreenState::stillShown(page))
            page->_showSnackBar(tr("Failed to save item"), true);
        co_return;
    }
    if (edit == GoogleSheetApi::Edit::Changed) {
        // Someone else's change is not overwritten unseen: the guide shows it, the dialog keeps
        // this organiser's texts and a second "Save" replaces the new version knowingly.
        if (!ScreenState::stillShown(page))
            co_return;
        co_await page->loadGuideItems();
        if (!self || !ScreenState::stillShown(page))
            co_return;
        const QString id = m_seen.value(QStringLiteral("id")).toString();
        for (const QVariantMap &item : page->guideItems())
            if (item.value(QStringLiteral("id")).toString() == id) {
                for (auto it = m_seen.begin(); it != m_seen.end(); ++it)
                    it.value() = item.value(it.key()).toString();
                page->_showSnackBar(tr("Someone else changed this item meanwhile; nothing was saved. Press "
                                       "Save again to replace their version."),
                                    true);
                co_return;
            }
    }
    close();
    m_seen.clear();
    emit changed();
    if (!ScreenState::stillShown(page))
        co_return;
    co_await page->loadGuideItems();
    if (!ScreenState::stillShown(page))
        co_return;
    if (edit == GoogleSheetApi::Edit::Saved)
        page->_showSnackBar(tr("Item saved successfully"));
    else
        page->_showSnackBar(tr("This item is no longer in the guide; nothing was saved."), true);
}

// ---- the page ----------------------------------------------------------------------------------

TunisiaGuidePageState::TunisiaGuidePageState(QObject *parent)
    : TunisiaGuidePageState(&AppServices::userProvider(), parent) {}

TunisiaGuidePageState::TunisiaGuidePageState(UserProvider *users, QObject *parent)
    : ScreenState(parent)
    , m_users(users)
    , m_rows(rowRoles, QStringLiteral("key"))
    , m_quickAccess({QStringLiteral("key"), QStringLiteral("emergencyLine"), QStringLiteral("emergencyNumber"),
                     QStringLiteral("generalLine"), QStringLiteral("generalNumber"), QStringLiteral("noteLine")},
                    QStringLiteral("key"))
    , m_addForm(this) {
    if (m_users)
        connect(m_users, &UserProvider::changed, this, &TunisiaGuidePageState::adminChanged);
    // The seeded emergency numbers are shown in the app's language.
    connect(&Language::instance(), &Language::changed, this, [this] {
        rebuildRows();
        if (m_quickAccessOpen)
            _showEmergencyNumbersQuickAccess();
    });
    m_copy.setReadAgain([this] { loadGuideItems(true); });
    // An edit or deletion waiting in the outbox marks its card, which stays until it has gone; then
    // the guide is read again.
    connect(&Outbox::instance(), &Outbox::changed, this, &TunisiaGuidePageState::rebuildRows);
    // Once, shortly after: items that leave together bring one read, and a screen gone by then reads nothing.
    m_readAfterOutbox.setSingleShot(true);
    m_readAfterOutbox.setInterval(250);
    connect(&m_readAfterOutbox, &QTimer::timeout, this, [this] {
        if (loadStatus() == LoadStatus::Ready)
            loadGuideItems(true);
    });
    connect(&Outbox::instance(), &Outbox::settled, this, [this](const QString &kind) {
        if (m_waitingKinds.contains(kind))
            m_readAfterOutbox.start();
    });
    connect(Overlay::instance(), &Overlay::picked, this, [this](int request, const QString &number) {
        if (m_quickAccessOpen && request == m_quickAccessRequest)
            callEmergencyNumber(number);
    });
    connect(Overlay::instance(), &Overlay::answered, this, [this](int request) {
        if (!m_quickAccessOpen || request != m_quickAccessRequest)
            return;
        m_quickAccessOpen = false;
        emit quickAccessOpenChanged();
    });
    // The page starts on its spinner; the view starts the first load.
    setLoading();
}

bool TunisiaGuidePageState::isAdmin() const {
    return m_users && m_users->isAdmin();
}

QString TunisiaGuidePageState::emptyHeading() const {
    return isAdmin() ? tr("No guide items yet") : tr("No guide items available");
}

QString TunisiaGuidePageState::emptyHelp() const {
    return isAdmin() ? tr("Tap the \"+\" button to add useful tips for Tunisia")
                     : tr("Check back later for helpful information");
}

QList<std::pair<QString, QList<QVariantMap>>> TunisiaGuidePageState::_groupedItems() const {
    return GuideRules::groupedItems(m_items);
}

void TunisiaGuidePageState::setItems(QList<QVariantMap> items) {
    m_items = std::move(items);
    rebuildRows();
    emit itemsChanged();
}

void TunisiaGuidePageState::rebuildRows() {
    const QSet<QString> waiting = Outbox::instance().waitingTargets(m_waitingKinds);
    QList<QVariantMap> rows;
    QHash<QString, int> seenIds;
    const auto groups = _groupedItems();
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QString &category = groups.at(g).first;
        const GuideCategory info = GuideRules::getCategoryInfo(category);
        const QVariantMap look{{QStringLiteral("group"), int(g)},
                               {Key::category, category},
                               {Key::name, info.name},
                               {QStringLiteral("icon"), info.icon},
                               {QStringLiteral("color"), info.color.name()},
                               {QStringLiteral("categoryHint"), info.description}};
        QList<QVariantMap> cards;
        for (const QVariantMap &item : groups.at(g).second) {
            const QString id = text(item, "id");
            if (m_leaving.contains(id))
                continue;
            QVariantMap card = look;
            card.insert(QStringLiteral("kind"), QStringLiteral("card"));
            // Ids may repeat in a worksheet typed by hand; the row key stays unique.
            card.insert(QStringLiteral("key"), QStringLiteral("c%1|%2").arg(seenIds[id]++).arg(id));
            card.insert(QStringLiteral("itemId"), id);
            const QString title = text(item, "title");
            const QString description = text(item, "description");
            const auto shown = GuideRules::shownDefault(title, description);
            // Drawn isolated and cut; the description whole (screen readers read it), the card three lines of it.
            card.insert(Key::title, DisplayText::brief(shown ? shown->first : title));
            card.insert(Key::description, DisplayText::whole(shown ? shown->second : description));
            const bool emergency = info.name == GuideRules::emergencyCategory;
            card.insert(QStringLiteral("emergency"), emergency);
            card.insert(QStringLiteral("indexInGroup"), int(cards.size()));
            card.insert(QStringLiteral("waiting"), waiting.contains(id));
            if (emergency)
                putEmergencyLines(card, title, description);
            cards.append(card);
        }
        if (cards.isEmpty())
            continue;
        QVariantMap header = look;
        header.insert(QStringLiteral("kind"), QStringLiteral("header"));
        header.insert(QStringLiteral("key"), QStringLiteral("h%1|%2").arg(g).arg(category));
        rows.append(header);
        rows.append(cards);
    }
    m_rows.setRecords(rows);
}

void TunisiaGuidePageState::_loadGuideItems() {
    loadGuideItems();
}

QCoro::Task<void> TunisiaGuidePageState::loadGuideItems(bool quiet) {
    if (!shown())
        co_return;
    QPointer<TunisiaGuidePageState> self(this);
    const quint64 load = ++m_loadsStarted;
    const auto showCopy = [this] {
        const std::optional<QJsonArray> copy = m_copy.read();
        const auto cached = copy ? LastGoodCopy::recordsFrom(*copy) : std::nullopt;
        if (!cached)
            return false;
        setItems(*cached);
        setReady();
        startEntrance();
        return true;
    };
    if (!m_loadedOnce)
        m_copy.loadStarted([this, load, showCopy] {
            if (!m_loadedOnce && load == m_loadsStarted && loading())
                showCopy();
        });
    const GoogleSheetApi::Records items = co_await GoogleSheetApi::getGuideItems();
    if (!stillShown(self))
        co_return;
    if (!items) {
        qCDebug(lcUi).noquote() << QStringLiteral("Error loading guide items: ") + items.error();
        // Without a connection: what was read last, with the offline line, and no dialog.
        if (m_copy.loadFailed(items.error()) && (m_loadedOnce || loadStatus() == LoadStatus::Ready || showCopy()))
            co_return;
        if (!m_loadedOnce)
            setFailed(tr("We couldn't load the guide right now."));
        // The body fades in after a failed first load too, or its empty view would stay unseen.
        startEntrance();
        if (!quiet)
            showErrorDialog();
        co_return;
    }
    // A load that started before the one on screen brings older rows: it is not shown.
    if (load < m_newestShown)
        co_return;
    m_copy.loadSucceeded();
    m_newestShown = load;
    m_loadedOnce = true;
    setItems(*items);
    setReady();
    startEntrance();
    m_copy.store(LastGoodCopy::arrayOf(*items));
    co_await ensureEmergencyNumbersExist();
}

void TunisiaGuidePageState::startEntrance() {
    if (m_entranceStarted)
        return;
    m_entranceStarted = true;
    emit entranceStartedChanged();
}

void TunisiaGuidePageState::showErrorDialog() {
    const QVariantMap options{{QStringLiteral("iconName"), QStringLiteral("sentiment_dissatisfied")},
                              {QStringLiteral("iconTone"), int(Overlay::Tone::Error)},
                              {QStringLiteral("acceptText"), tr("Try Again")},
                              {QStringLiteral("acceptIcon"), QStringLiteral("refresh")},
                              {QStringLiteral("acceptTone"), int(Overlay::Tone::Accent)},
                              {QStringLiteral("rejectText"), tr("Close", "button")},
                              {QStringLiteral("dismissable"), false}};
    [](QPointer<TunisiaGuidePageState> self, QVariantMap options) -> QCoro::Task<> {
        QCoro::Task<Overlay::Answer> asked = Overlay::ask(
            tr("Something Went Wrong"),
            tr("We couldn't load the guide right now.\nPlease check your connection and try again."),
            options);
        const Overlay::Answer answer = co_await std::move(asked);
        if (answer == Overlay::Answer::Accepted && stillShown(self))
            self->_loadGuideItems();
    }(QPointer<TunisiaGuidePageState>(this), options);
}

QCoro::Task<void> TunisiaGuidePageState::ensureEmergencyNumbersExist() {
    if (std::any_of(m_items.cbegin(), m_items.cend(), &GuideRules::isEmergencyItem))
        co_return;
    // A worksheet that takes the appends but never shows them would otherwise seed on every reload.
    if (m_seedingPassMade)
        co_return;
    m_seedingPassMade = true;
    co_await addDefaultEmergencyNumbers();
}

QCoro::Task<void> TunisiaGuidePageState::addDefaultEmergencyNumbers() {
    QPointer<TunisiaGuidePageState> self(this);
    QList<GoogleSheetApi::GuideItem> items;
    for (const auto &[title, description] : GuideRules::defaultEmergencyNumbers())
        items.append({GuideRules::emergencyCategory, title, description});
    // All five in one append, in their order.
    const bool added = co_await GoogleSheetApi::addGuideItems(items);
    if (!added)
        qCDebug(lcUi).noquote() << QStringLiteral("Error adding emergency numbers: the guide worksheet "
                                                  "did not take them");
    if (!stillShown(self))
        co_return;
    co_await loadGuideItems();
}

void TunisiaGuidePageState::callEmergencyNumber(const QString &number) {
    const QUrl link = GuideRules::telLink(number);
    if (link.isEmpty())
        return;
    if (!Platform::instance().urlLauncher().openUrl(link))
        _showSnackBar(tr("Could not launch phone dialer"), true);
}

void TunisiaGuidePageState::_showEmergencyNumbersQuickAccess() {
    QList<QVariantMap> entries;
    for (const QVariantMap &item : std::as_const(m_items)) {
        if (!GuideRules::isEmergencyItem(item))
            continue;
        QVariantMap entry{{QStringLiteral("key"), QString::number(entries.size())}};
        putEmergencyLines(entry, text(item, "title"), text(item, "description"));
        entries.append(entry);
    }
    if (entries.isEmpty()) {
        _showSnackBar(tr("No emergency numbers found in the guide."), true);
        return;
    }
    m_quickAccess.setRecords(entries);
    if (m_quickAccessOpen)
        return;
    QVariantList groups;
    for (const QVariantMap &entry : std::as_const(entries))
        groups.append(entry);
    m_quickAccessOpen = true;
    m_quickAccessRequest =
        Overlay::instance()->showDialog(Overlay::Dialog::EmergencyNumbers, {{QStringLiteral("groups"), groups}});
    emit quickAccessOpenChanged();
}

void TunisiaGuidePageState::_showSnackBar(const QString &message, bool isError) {
    if (!shown())
        return;
    Overlay::instance()->showMessage(message, isError ? Overlay::Tone::Accent : Overlay::Tone::Success);
}

void TunisiaGuidePageState::_showAddGuideItemDialog() {
    if (isAdmin())
        m_addForm._open();
}

QCoro::Task<void> TunisiaGuidePageState::confirmDelete(QString id) {
    if (!isAdmin())
        co_return;
    // Its deletion waits already: the card stays, marked, and nothing more is asked.
    if (Outbox::instance().waitingTargets({Outbox::guideDelete}).contains(id)) {
        emit deleteCancelled(id);
        Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    QPointer<TunisiaGuidePageState> self(this);
    const QVariantMap options{{QStringLiteral("iconName"), QStringLiteral("warning")},
                              {QStringLiteral("iconTone"), int(Overlay::Tone::Warning)},
                              {QStringLiteral("acceptText"), tr("Delete", "button")}};
    QCoro::Task<bool> asked = Overlay::confirm(
        tr("Confirm Delete"), tr("Are you sure you want to delete this item?"), options);
    const bool confirmed = co_await std::move(asked);
    if (!stillShown(self))
        co_return;
    if (!confirmed) {
        emit deleteCancelled(id);
        co_return;
    }
    m_leaving.insert(id);
    rebuildRows();
    co_await deleteItem(id);
    if (!self)
        co_return;
    m_leaving.remove(id);
    rebuildRows();
}

QCoro::Task<void> TunisiaGuidePageState::deleteItem(QString id) {
    if (!isAdmin())
        co_return;
    QPointer<TunisiaGuidePageState> self(this);
    // What the card shows is what may be deleted, checked when it goes (at once, or from the outbox
    // when the network is back): an item another organiser changed meanwhile is kept.
    QJsonObject snapshot{{QStringLiteral("id"), id}};
    QString title;
    for (const QVariantMap &item : std::as_const(m_items))
        if (text(item, "id") == id) {
            for (const char *key : {"category", "title", "description"})
                if (item.contains(QLatin1String(key)))
                    snapshot.insert(QLatin1String(key), text(item, key));
            title = text(item, "title");
            break;
        }
    const Outbox::Delivery delivery = co_await Outbox::instance().submit(
        Outbox::guideDelete, tr("Delete guide item: %1").arg(title.left(60)), snapshot);
    if (!stillShown(self))
        co_return;
    if (delivery.outcome == Outbox::Outcome::Kept) {
        // The card stays, marked, until the deletion has gone.
        Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    if (delivery.outcome == Outbox::Outcome::Changed) {
        co_await loadGuideItems();
        if (stillShown(self))
            Overlay::instance()->showMessage(tr("Not deleted: the item was changed by someone else meanwhile."),
                                             Overlay::Tone::Warning);
        co_return;
    }
    if (delivery.outcome != Outbox::Outcome::Sent) {
        _showSnackBar(tr("Failed to delete item"), true);
        // The worksheet's rows as they are now: the card comes back if its row is still there.
        co_await loadGuideItems();
        co_return;
    }
    QList<QVariantMap> kept;
    for (const QVariantMap &item : std::as_const(m_items))
        if (text(item, "id") != id)
            kept.append(item);
    setItems(kept);
    // A load started before the deletion would bring the row back.
    m_newestShown = m_loadsStarted + 1;
    _showSnackBar(tr("Item deleted successfully"));
}

void TunisiaGuidePageState::_showEditGuideItemDialog(const QString &id) {
    if (!isAdmin() || id.isEmpty())
        return;
    for (const QVariantMap &item : std::as_const(m_items))
        if (item.value(QStringLiteral("id")).toString() == id) {
            m_addForm.openFor(item);
            return;
        }
}
