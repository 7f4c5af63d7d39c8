#pragma once
// Unit labels behind a voltage transformer: the analyser stores voltages in
// kV and powers in kW (kVar, kVA) when the voltage ratio is not 1, so every
// label that names one of these units in parentheses says so.

#include <QString>

// `label` with the units V, W, VA and Var, in parentheses ("Ua (V)") or as
// words of their own ("A Var", "Tot VA fund"), as KV, KW, KVA and KVar when
// `unityVoltageRatio` is false; unchanged otherwise. Other units ("(A)",
// "(%)", "Hz") and words that only begin with a unit ("Vrms") stay. With
// `words` false only units in parentheses change, for labels whose words
// name a quantity ("V negative unbalance(%)").
QString ratioUnitLabel(const QString &label, bool unityVoltageRatio, bool words = true);

class QTableWidget;

// Every cell text of `table` as ratioUnitLabel gives it; a cell it changes
// keeps its first text (Qt::UserRole), so a later call with `true` restores it.
void setRatioUnitCells(QTableWidget *table, bool unityVoltageRatio);
