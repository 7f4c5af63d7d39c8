/*
 * Registers a factory under the name of each of four waveform views, so that they can be created
 * by name afterwards.
 */
#include "framework/viewfactory.h"
#include "views/wave/wavetable.h"
#include "views/wave/wavetable2.h"
#include "views/wave/wavetrends.h"
#include "views/wave/wavewave.h"

void registerWaveViews()
{
    ViewRegistry::add("WaveTable", viewFactory<WaveTable>());
    ViewRegistry::add("WaveTable2", viewFactory<WaveTable2>());
    ViewRegistry::add("WaveTrends", viewFactory<WaveTrends>());
    ViewRegistry::add("WaveWave", viewFactory<WaveWave>());
}
