/*
 * Keeps one map from class name to factory. Both kinds of factory are stored in the group form, so
 * building a view has a single call path, and a later registration under the same name replaces
 * the earlier one.
 */
#include "framework/viewregistry.h"

#include <QMap>

namespace {
QMap<QString, GroupViewFactory> &factories()
{
    // Built at the first call, so a registration during static initialisation finds it ready.
    static QMap<QString, GroupViewFactory> map;
    return map;
}
} // namespace

void ViewRegistry::add(const QString &viewClass, ViewFactory factory)
{
    // Tested before wrapping: the lambda below makes a non-empty function even around an empty
    // factory, which would then count as registered and throw when called.
    if (!factory) {
        factories().remove(viewClass);
        return;
    }
    factories().insert(viewClass, [factory = std::move(factory)](
                                      QWidget *parent, ViewForm form, const FILE_INFO &file, int value,
                                      ViewGroupContext &) { return factory(parent, form, file, value); });
}

void ViewRegistry::add(const QString &viewClass, GroupViewFactory factory)
{
    if (factory)
        factories().insert(viewClass, std::move(factory));
    else
        factories().remove(viewClass);
}

bool ViewRegistry::has(const QString &viewClass)
{
    return factories().contains(viewClass);
}

CreatedView ViewRegistry::create(const QString &viewClass, QWidget *parent, ViewForm form,
                                 const FILE_INFO &file, int value)
{
    // A fresh context for this call, so the view shares nothing with others.
    ViewGroupContext alone;
    return create(viewClass, parent, form, file, value, alone);
}

CreatedView ViewRegistry::create(const QString &viewClass, QWidget *parent, ViewForm form,
                                 const FILE_INFO &file, int value, ViewGroupContext &group)
{
    const auto it = factories().constFind(viewClass);
    if (it == factories().constEnd())
        return {};
    return (*it)(parent, form, file, value, group);
}

QStringList ViewRegistry::classes()
{
    return factories().keys();
}

void ViewRegistry::clear()
{
    factories().clear();
}
