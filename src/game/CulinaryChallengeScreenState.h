#pragma once

#include "LevelGameState.h"
#include "RecordListModel.h"

#include <QStringList>

// The culinary challenge: three dishes in turn, without end; for each, its correct ingredients are
// to be picked from a grid that mixes them with five decoys. The first correct selection for a dish
// pays 10 points; a dish that has paid is played in practice mode.
class CulinaryChallengeScreenState : public LevelGameState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int dishIndex READ dishIndex NOTIFY changed)
    Q_PROPERTY(QString dishName READ dishName NOTIFY changed)
    Q_PROPERTY(QString dishDescription READ dishDescription NOTIFY changed)
    Q_PROPERTY(QString dishImage READ dishImage NOTIFY changed)
    Q_PROPERTY(int runScore READ runScore NOTIFY changed)
    // {name, picked, belongs} per offered ingredient, in the shuffled order.
    Q_PROPERTY(RecordListModel *offered READ offered CONSTANT)
    Q_PROPERTY(QStringList selected READ selected NOTIFY changed)
    Q_PROPERTY(int needed READ needed NOTIFY changed)
    Q_PROPERTY(bool submitted READ submitted NOTIFY changed)
    Q_PROPERTY(bool correct READ correct NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(QString checkLabel READ checkLabel NOTIFY changed)
    Q_PROPERTY(QString selectedLine READ selectedLine NOTIFY changed)
    Q_PROPERTY(QString resultTitle READ resultTitle NOTIFY changed)
    Q_PROPERTY(QString correctLine READ correctLine NOTIFY changed)
    Q_PROPERTY(QString messageLine READ messageLine NOTIFY changed)

public:
    struct Dish {
        QString name;
        QString description;
        QStringList ingredients;
        QString image;
    };

    explicit CulinaryChallengeScreenState(QObject *parent = nullptr);

    static inline const QString levelPrefix = QStringLiteral("culinary_");
    static const QList<Dish> &dishes();
    static const QStringList &decoys();

    int dishIndex() const { return m_dishIndex; }
    const Dish &dish() const { return dishes().at(m_dishIndex); }
    // The dish as shown, in the app's language (its English name is its level and the tiles' `name`).
    QString dishName() const { return shown(dish().name); }
    QString dishDescription() const { return shown(dish().description); }
    // A text of the dishes' table in the app's language.
    static QString shown(const QString &text);
    static QStringList shownList(const QStringList &texts);
    QString dishImage() const { return dish().image; }
    int runScore() const { return m_runScore; }
    RecordListModel *offered() { return &m_offeredModel; }
    QStringList offeredNames() const { return m_offered; }
    QStringList selected() const { return m_selected; }
    int needed() const { return int(dish().ingredients.size()); }
    bool submitted() const { return m_submitted; }
    bool correct() const { return m_correct; }
    bool canSubmit() const { return !m_submitted && !m_selected.isEmpty(); }
    QString checkLabel() const;
    QString selectedLine() const;
    QString resultTitle() const;
    QString correctLine() const;
    QString messageLine() const;

    // A tapped tile: unpicks a picked ingredient, picks another while fewer are picked than the
    // dish needs; also after the check.
    Q_INVOKABLE void _toggleIngredient(const QString &ingredient);
    // "Check Answer": judges the selection once per dish on screen.
    Q_INVOKABLE void _submitAnswer();
    // "Next Dish": only after the check; the first dish follows the third.
    Q_INVOKABLE void _nextDish();

signals:
    void changed();

private:
    void _loadCurrentDish();
    void updateOffered();

    int m_dishIndex = 0;
    int m_runScore = 0;
    QStringList m_offered;
    QStringList m_selected;
    bool m_submitted = false;
    bool m_correct = false;
    // Whether the dish on screen had paid before the check now shown.
    bool m_paidBefore = false;
    RecordListModel m_offeredModel;
};
