#pragma once
// Which views open for a stored file, as data: the groups of list 1 (a file
// chosen in a dialog or page, by kind), list 2 (a measurement of a task, by
// kind) and list 3 (a sibling view asked for by an open view, by kind and
// view code). Each row names a view class, the constructor form with its
// extra value, the tab text and the placement. A view library makes its
// classes available through ViewRegistry (registeredviews.cpp); a row whose
// class is not registered is left out of its group.

#include "store/fileinfo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class MainWindow;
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

enum class Placement { Normal, Maximized };

// What to do once a view of a row has its tab.
enum class AfterOpen { Nothing, DisableInputs, UpdateMenus };

struct ViewRow
{
    int kind;     // file kind (lists 1 and 3) or measurement kind (list 2)
    int viewCode; // list 3 only; -1 elsewhere
    const char *viewClass;
    ViewForm form;
    int value;           // the extra constructor value of the form
    const char *tabText; // source text, context "MainWindow"
    Placement placement;
    AfterOpen after;
    // List 3 only: the form and value when the requesting view is a task's.
    ViewForm taskForm;
    int taskValue;
};

struct ViewRows
{
    const ViewRow *rows;
    int count;
    const ViewRow *begin() const { return rows; }
    const ViewRow *end() const { return rows + count; }
};

ViewRows openFileRows();    // list 1
ViewRows taskMeasureRows(); // list 2
ViewRows siblingViewRows(); // list 3
ViewRows totalSetupRows();  // the four forms of a total setup (kind 2)

// The rows of one group, in order: list 1 or 2 by kind, list 3 by kind and code.
std::vector<ViewRow> groupOf(ViewRows rows, int kind, int viewCode = -1);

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
    std::function<CreatedView(MainWindow *parent, ViewForm form, const FILE_INFO &file, int value)>;
using GroupViewFactory = std::function<CreatedView(MainWindow *parent, ViewForm form, const FILE_INFO &file,
                                                   int value, ViewGroupContext &group)>;

class ViewRegistry
{
public:
    static void add(const QString &viewClass, ViewFactory factory);
    static void add(const QString &viewClass, GroupViewFactory factory);
    static bool has(const QString &viewClass);
    static CreatedView create(const QString &viewClass, MainWindow *parent, ViewForm form,
                              const FILE_INFO &file, int value);
    static CreatedView create(const QString &viewClass, MainWindow *parent, ViewForm form,
                              const FILE_INFO &file, int value, ViewGroupContext &group);
    static QStringList classes();
    // Forgets every class (tests).
    static void clear();
};

// Registers every view class linked into the program (registeredviews.cpp).
void registerViews();
