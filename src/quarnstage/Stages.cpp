/*
 * Builds the registry that pairs each stage class, QuarnStage0 to QuarnStage30, with the name that
 * stageClassName() returns for its number. The includes above the function are sorted as text, so
 * 10 stands before 2, while the registrations run in numeric order. A new stage needs an entry in
 * both lists.
 */
#include "quarnstage/Stages.h"

#include "quarnstage/QuarnStage0.h"
#include "quarnstage/QuarnStage1.h"
#include "quarnstage/QuarnStage10.h"
#include "quarnstage/QuarnStage11.h"
#include "quarnstage/QuarnStage12.h"
#include "quarnstage/QuarnStage13.h"
#include "quarnstage/QuarnStage14.h"
#include "quarnstage/QuarnStage15.h"
#include "quarnstage/QuarnStage16.h"
#include "quarnstage/QuarnStage17.h"
#include "quarnstage/QuarnStage18.h"
#include "quarnstage/QuarnStage19.h"
#include "quarnstage/QuarnStage2.h"
#include "quarnstage/QuarnStage20.h"
#include "quarnstage/QuarnStage21.h"
#include "quarnstage/QuarnStage22.h"
#include "quarnstage/QuarnStage23.h"
#include "quarnstage/QuarnStage24.h"
#include "quarnstage/QuarnStage25.h"
#include "quarnstage/QuarnStage26.h"
#include "quarnstage/QuarnStage27.h"
#include "quarnstage/QuarnStage28.h"
#include "quarnstage/QuarnStage29.h"
#include "quarnstage/QuarnStage3.h"
#include "quarnstage/QuarnStage30.h"
#include "quarnstage/QuarnStage4.h"
#include "quarnstage/QuarnStage5.h"
#include "quarnstage/QuarnStage6.h"
#include "quarnstage/QuarnStage7.h"
#include "quarnstage/QuarnStage8.h"
#include "quarnstage/QuarnStage9.h"

namespace fizzwick {

StageRegistry allStages() {
    // The class and its number are written separately on each line, and nothing here checks that
    // they agree. QuarnStage12 added under stageClassName(11) would still compile, but the name
    // for 11 would then be used for the wrong class.
    StageRegistry stages;
    // Numbering starts at 0, so the 31 entries end at 30.
    stages.add<QuarnStage0>(stageClassName(0));
    stages.add<QuarnStage1>(stageClassName(1));
    stages.add<QuarnStage2>(stageClassName(2));
    stages.add<QuarnStage3>(stageClassName(3));
    stages.add<QuarnStage4>(stageClassName(4));
    stages.add<QuarnStage5>(stageClassName(5));
    stages.add<QuarnStage6>(stageClassName(6));
    stages.add<QuarnStage7>(stageClassName(7));
    stages.add<QuarnStage8>(stageClassName(8));
    stages.add<QuarnStage9>(stageClassName(9));
    stages.add<QuarnStage10>(stageClassName(10));
    stages.add<QuarnStage11>(stageClassName(11));
    stages.add<QuarnStage12>(stageClassName(12));
    stages.add<QuarnStage13>(stageClassName(13));
    stages.add<QuarnStage14>(stageClassName(14));
    stages.add<QuarnStage15>(stageClassName(15));
    stages.add<QuarnStage16>(stageClassName(16));
    stages.add<QuarnStage17>(stageClassName(17));
    stages.add<QuarnStage18>(stageClassName(18));
    stages.add<QuarnStage19>(stageClassName(19));
    stages.add<QuarnStage20>(stageClassName(20));
    stages.add<QuarnStage21>(stageClassName(21));
    stages.add<QuarnStage22>(stageClassName(22));
    stages.add<QuarnStage23>(stageClassName(23));
    stages.add<QuarnStage24>(stageClassName(24));
    stages.add<QuarnStage25>(stageClassName(25));
    stages.add<QuarnStage26>(stageClassName(26));
    stages.add<QuarnStage27>(stageClassName(27));
    stages.add<QuarnStage28>(stageClassName(28));
    stages.add<QuarnStage29>(stageClassName(29));
    stages.add<QuarnStage30>(stageClassName(30));
    // The registry is a local returned by value, so the caller gets its own and each call builds a
    // fresh one.
    return stages;
}

}  // namespace fizzwick
