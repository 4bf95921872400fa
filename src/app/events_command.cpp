#include "events_command.h"

#include "platform/sdk/event_journal.h"
#include "platform/storage/settings_store.h"
#include "shell/consent.h"

namespace lt::app {

int PrintRecordedEvents(const std::filesystem::path& dataFolder, std::ostream& out) {
    // The player's consent first, from the stored settings when the folder has them.
    if (const std::filesystem::path file = dataFolder / "settings.db"; std::filesystem::exists(file)) {
        out << "consent: " << lifetrail::Consent::Describe(*SettingsStore::Open(file)) << '\n';
    }
    for (const RecordedEvent& event : ReadRecordedEvents(EventJournalFile(dataFolder))) out << event.line << '\n';
    return out ? 0 : 1;
}

}  // namespace lt::app
