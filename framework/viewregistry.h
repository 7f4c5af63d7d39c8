#pragma once
// The view classes a program can build, by class name: each view library
// registers its classes (viewFactory<V>() builds one in the constructor forms
// it has); the dispatch lists name classes and build them through here.

#include "store/fileinfo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class SubWindow;

// The constructor forms used to build views and forms.
enum class ViewForm {
    Own,       // (parent, file)
    TaskFlag,  // (parent, bool fromTask, file)
    Part,      // (parent, int part, file)
    Source,    // (parent, file, int source): 0 own file, 1 inside a .QLT, 2 inside a task
    FreqTrend, // (parent, file, int part)
    Setup,     // (file, parent, bool totalSetupPart)
    Task,      // (file, parent)
};

// A built view: the widget that goes into the MDI area and its SubWindow part.
struct CreatedView
{
    QWidget *widget = nullptr;
    SubWindow *view = nullptr;
};

// What the views of one group share while the group is built: the first
// factory that needs it makes it, the others of the group get the same object
// (the four forms of a total setup edit one set of blocks read once).
class ViewGroupContext
{
public:
    template <class T, class Make> std::shared_ptr<T> shared(Make make)
    {
        if (!m_shared)
            m_shared = std::shared_ptr<T>(make());
        return std::static_pointer_cast<T>(m_shared);
    }

private:
    std::shared_ptr<void> m_shared;
};

// Builds one view of a class in a constructor form; returns an empty result
// when the class cannot be built in that form.
using ViewFactory =
    std::function<CreatedView(QWidget *parent, ViewForm form, const FILE_INFO &file, int value)>;
using GroupViewFactory = std::function<CreatedView(QWidget *parent, ViewForm form, const FILE_INFO &file,
                                                   int value, ViewGroupContext &group)>;

class ViewRegistry
{
public:
    static void add(const QString &viewClass, ViewFactory factory);
    static void add(const QString &viewClass, GroupViewFactory factory);
    static bool has(const QString &viewClass);
    static CreatedView create(const QString &viewClass, QWidget *parent, ViewForm form, const FILE_INFO &file,
                              int value);
    static CreatedView create(const QString &viewClass, QWidget *parent, ViewForm form, const FILE_INFO &file,
                              int value, ViewGroupContext &group);
    static QStringList classes();
    // Forgets every class (tests).
    static void clear();
};
