/*
 * Turns a view class into a factory function that maps a ViewForm to one of the class's
 * constructors. Which constructors exist is settled at compile time, and which one runs is chosen
 * by the form passed at run time.
 */
#pragma once
// Builds a view class in each constructor form it has. A view library adds
// its classes in registeredviews.cpp:  ViewRegistry::add("VAHTableView",
// viewFactory<VAHTableView>());  a form the class lacks builds nothing.

#include "app/mainwindow.h"
#include "app/viewdispatch.h"
#include "framework/subwindow.h"

#include <QDebug>
#include <type_traits>

template <class V> ViewFactory viewFactory()
{
    static_assert(std::is_base_of_v<QWidget, V> && std::is_base_of_v<SubWindow, V>,
                  "a view is a QWidget with a SubWindow base");
    return [](MainWindow *parent, ViewForm form, const FILE_INFO &file, int value) -> CreatedView {
        V *v = nullptr;
        switch (form) {
        case ViewForm::Own:
            // Without if constexpr, a class lacking this constructor would not compile, as every
            // case is instantiated for every V.
            if constexpr (std::is_constructible_v<V, MainWindow *, FILE_INFO>)
                v = new V(parent, file);
            break;
        case ViewForm::TaskFlag:
            // A bool converts to int, so a class that takes an int here passes this test too and
            // receives 0 or 1.
            if constexpr (std::is_constructible_v<V, MainWindow *, bool, FILE_INFO>)
                v = new V(parent, value != 0, file);
            break;
        case ViewForm::Part:
            if constexpr (std::is_constructible_v<V, MainWindow *, int, FILE_INFO>)
                v = new V(parent, value, file);
            break;
        case ViewForm::Source:
        case ViewForm::FreqTrend:
            if constexpr (std::is_constructible_v<V, MainWindow *, FILE_INFO, int>)
                v = new V(parent, file, value);
            break;
        case ViewForm::Setup:
            if constexpr (std::is_constructible_v<V, FILE_INFO, MainWindow *, bool>)
                v = new V(file, parent, value != 0);
            break;
        case ViewForm::Task:
            if constexpr (std::is_constructible_v<V, FILE_INFO, MainWindow *>)
                v = new V(file, parent);
            break;
        }
        // Reached with null when V lacks the constructor; the result then holds two null pointers,
        // which callers must expect.
        if (!v)
            qWarning("view class cannot be built in the requested form");
        return {v, v};
    };
}
