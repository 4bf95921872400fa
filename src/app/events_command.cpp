/*
 * Copies the stored line of each journal event to the stream; a failed write gives status 1.
 */
#include "events_command.h"

#include "platform/sdk/event_journal.h"

namespace lt::app {

int PrintRecordedEvents(const std::filesystem::path& dataFolder, std::ostream& out) {
    for (const RecordedEvent& event : ReadRecordedEvents(EventJournalFile(dataFolder))) out << event.line << '\n';
    return out ? 0 : 1;
}

}  // namespace lt::app
