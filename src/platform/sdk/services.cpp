/*
 * Builds the services on one shared clock, web client and journal, and passes Poll on in a fixed
 * order.
 */
#include "platform/sdk/services.h"

namespace lt {
namespace {

RemoteConfigSettings WithStateFile(RemoteConfigSettings settings, const std::filesystem::path& dataFolder) {
    // Only an empty path is filled in; a state file the caller named is kept.
    if (settings.stateFile.empty()) settings.stateFile = dataFolder / "remote_config.json";
    return settings;
}

}  // namespace

// Members are built in declaration order, so the journal exists before the upload asks for its
// file.
Services::Services(ServicesSettings settings)
    : _clock(settings.startEpochSeconds),
      _journal(EventJournalFile(settings.dataFolder)),
      _upload(settings.upload, _journal.File(), EventUploadStateFile(settings.dataFolder), _web, _clock),
      remoteConfig(WithStateFile(settings.remoteConfig, settings.dataFolder), _web, _clock),
      progression(_journal, _clock, settings.trackingOutcome),
      social(_journal, _clock, settings.socialInitLatencySeconds),
      ads(settings.testAds, _journal, _clock) {}

void Services::Poll() {
    _web.Poll();
    _upload.Poll();
    remoteConfig.Poll();
    progression.Poll();
    social.Poll();
    ads.Poll();
}

}  // namespace lt
