/*
 * Turns a view class into a ViewFactory, a function that picks a constructor by ViewForm at run
 * time. Which constructors exist is settled at compile time for each V, so one template serves
 * classes with different sets of forms.
 */
#pragma once
// Builds a view class in each constructor form it has. A view library adds
// its classes in its own registration function:
//   ViewRegistry::add("VAHTableView", viewFactory<VAHTableView>());
// a form the class lacks builds nothing.

#include "framework/subwindow.h"
#include "framework/viewregistry.h"

#include <QWidget>

#include <QDebug>
#include <type_traits>

template <class V> ViewFactory viewFactory()
{
    static_assert(std::is_base_of_v<QWidget, V> && std::is_base_of_v<SubWindow, V>,
                  "a view is a QWidget with a SubWindow base");
    return [](QWidget *parent, ViewForm form, const FILE_INFO &file, int value) -> CreatedView {
        V *v = nullptr;
        switch (form) {
        case ViewForm::Own:
            // With a plain if, the new expression would have to compile for every V, and a class
            // lacking this constructor would break the build.
            if constexpr (std::is_constructible_v<V, QWidget *, FILE_INFO>)
                v = new V(parent, file);
            break;
        case ViewForm::TaskFlag:
            if constexpr (std::is_constructible_v<V, QWidget *, bool, FILE_INFO>)
                v = new V(parent, value != 0, file);
            break;
        case ViewForm::Part:
            if constexpr (std::is_constructible_v<V, QWidget *, int, FILE_INFO>)
                v = new V(parent, value, file);
            break;
        // Both forms reach the same constructor and pass the int through unchanged.
        case ViewForm::Source:
        case ViewForm::FreqTrend:
            if constexpr (std::is_constructible_v<V, QWidget *, FILE_INFO, int>)
                v = new V(parent, file, value);
            break;
        case ViewForm::Setup:
            if constexpr (std::is_constructible_v<V, FILE_INFO, QWidget *, bool>)
                v = new V(file, parent, value != 0);
            break;
        case ViewForm::Task:
            if constexpr (std::is_constructible_v<V, FILE_INFO, QWidget *>)
                v = new V(file, parent);
            break;
        }
        if (!v)
            qWarning("view class cannot be built in the requested form");
        // The one pointer converts to each base, whose addresses may differ; null stays null in
        // both.
        return {v, v};
    };
}
