/*
 * Picks an engine builder by closing and runs it on a local copy of the rating boxes and on the
 * current system's own tables. The ratings are written back before the message appears, so the
 * boxes are already up to date behind the dialog.
 */
#include "selection/StageTableBuilder.h"

#include "engine/StageTables.h"
#include "form/EngineBoxes.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "platform/Dialogs.h"

namespace corvalith {

void StageTableBuilder::run(Closing builder) {
    using Build = std::optional<QString> (*)(engine::RatingValues&, engine::StageTables&);
    Build build = nullptr;
    switch (builder) {
    case Closing::Averagehp:
        build = &engine::Averagehp;
        break;
    case Closing::GeoClosed:
        build = &engine::AveragehpGeoClosed;
        break;
    case Closing::GeoOpen:
        build = &engine::AveragehpGeoOpen;
        break;
    // Leaves before a box is read or written.
    default:
        return;
    }
    engine::RatingValues ratings = EngineBoxes::ratings(c);
    const std::optional<QString> message = build(ratings, s.stageTables(s.currentSystem));
    EngineBoxes::writeRatings(c, ratings);
    if (message)
        Dialogs::instance().message(*message);
}

} // namespace corvalith
