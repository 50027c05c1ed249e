/*
 * Holds back a user's write unless the preview is accepted and the backup then succeeds; a refusal
 * already made is left alone.
 */
#include "configurator/app/write_gate.h"

namespace configurator::app {

WriteGate::WriteGate(editor::Events& events, WritePreview& preview, SafetyNet& net)
    : preview_(preview), net_(net),
      followed_(events.beforeWriteRequest.subscribe([this](editor::Go& go) { beforeWriteRequest(go); }))
{
}

void WriteGate::beforeWriteRequest(editor::Go& go)
{
    if (go.heldBack)
        return;
    if (!preview_.userWrites() || !net_.keepBackupBeforeWrite())
        go.holdBack();
}

}  // namespace configurator::app
