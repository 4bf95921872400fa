/*
 * Walks the engine's objects and records each enabled life reporter with its report text as it
 * stands at the call.
 */
#include "segments/section_loader_handler.h"

namespace lifetrail {

void SectionLoaderHandler::GetSectionLoaders() {
    Engine::Current().ForEachObject([this](GameObject& object) {
        // One object can carry several reporters; each enabled one gets its own record.
        std::vector<LifeReporter*> reporters;
        object.GetComponents<LifeReporter>(reporters);
        for (LifeReporter* reporter : reporters) {
            if (!reporter->enabled()) continue;
            const auto& report = reporter->LifeReport();
            // A reporter without a report is still listed, with an empty text.
            SectionInfos.emplace_back(reporter, report ? report->report : std::string());
        }
        return true;
    });
}

LT_REGISTER_RECORD(SectionLoaderInfo) {
    field("lifeReporter", &SectionLoaderInfo::lifeReporter);
    field("Text", &SectionLoaderInfo::Text);
}

LT_REGISTER_COMPONENT(SectionLoaderHandler, Component) {
    field("SectionInfos", &SectionLoaderHandler::SectionInfos);
    method("GetSectionLoaders", &SectionLoaderHandler::GetSectionLoaders);
}

}  // namespace lifetrail
