#pragma once
// Which views open for a stored file, as data: the groups of list 1 (a file
// chosen in a dialog or page, by kind), list 2 (a measurement of a task, by
// kind) and list 3 (a sibling view asked for by an open view, by kind and
// view code). Each row names a view class, the constructor form with its
// extra value, the tab text and the placement. A view library makes its
// classes available through ViewRegistry; a row whose class is not
// registered is left out of its group.

#include "framework/viewregistry.h"
#include "store/fileinfo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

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

// Registers every view class linked into the program: the setup forms and
// every view family (registeredviews.cpp).
void registerViews();
