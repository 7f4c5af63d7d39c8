#pragma once
// Changes the program makes to a store's lists, for the pages that list it:
// whoever deleted, rewrote or added an entry announces the store folder, and
// every page listing that store lists it again.

#include <QObject>
#include <QString>

class StoreChanges : public QObject
{
    Q_OBJECT
public:
    static StoreChanges *instance();

signals:
    // `folder` as normalisedStoreFolder gives it; `source` made the change.
    void changed(const QString &folder, const QObject *source);
};

// Announces a change to the store under `folder`, made by `source`.
void announceStoreChange(const QString &folder, const QObject *source);
