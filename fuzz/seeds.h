#pragma once
// The committed seed corpus (fuzz/corpus/<target>/), written by
// `tarn_fuzz_replay --write-seeds FOLDER`: small valid stores and a few
// damaged ones, in the input layout each target reads.

#include <QString>

bool writeSeeds(const QString &folder);
