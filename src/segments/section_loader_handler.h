#pragma once
// SectionLoaderHandler (authoring): lists every life reporter of the loaded scenes with its
// report text, for the designers' overview of a level's gates.

#include <string>
#include <vector>

#include "segments/life_reporter.h"
#include "shell/game.h"

namespace lifetrail {

struct SectionLoaderInfo {
    Ref<LifeReporter> lifeReporter;
    std::string Text;

    SectionLoaderInfo() = default;
    SectionLoaderInfo(Ref<LifeReporter> sl, std::string txt) : lifeReporter(sl), Text(std::move(txt)) {}
};

class SectionLoaderHandler : public Component {
    LT_REFLECT(SectionLoaderHandler);

public:
    std::vector<SectionLoaderInfo> SectionInfos;

    /// Appends one record per active LifeReporter; the records already listed stay.
    void GetSectionLoaders();
};

}  // namespace lifetrail
