/* A navigation source in plain C over the shared-records header alone: it holds VELDRA's blocks,
 * publishes a present position, and holds on until its standard input ends (whoever started it
 * runs VELDRA meanwhile). Then it checks that VELDRA's navigation cycle copied that position into
 * waypoint 0, that its own fields are still what it wrote, and lets go.
 * Exit code 0 when all holds, 1 otherwise; "holding" on standard output once the blocks are held.
 */
#include "veldra_ins_records.h"

#include <stdio.h>

static const double Latitude = 49.5;   /* N49 30.0 */
static const double Longitude = 11.25; /* E011 15.0 */

static void Publish(VeldraInsState* ins, VeldraInsTransfer* transfer) {
    ins->PresentLat = Latitude;
    ins->PresentNorth = 1;
    ins->PresentLon = Longitude;
    ins->PresentEast = 1;
    ins->DistanceToGo = 250.0;
    ins->StatusCode = 42;
    transfer->TkeReference = 95;
}

static int Check(const char* what, double seen, double wanted) {
    printf("%s %g\n", what, seen);
    if (seen == wanted)
        return 1;
    fprintf(stderr, "c_nav_source: %s is %g, expected %g\n", what, seen, wanted);
    return 0;
}

int main(void) {
    VeldraInsBlocks blocks;
    int fine = 1;
    if (!VeldraHoldInsBlocks(&blocks)) {
        fprintf(stderr, "c_nav_source: cannot hold the blocks %s and %s\n", VELDRA_INS_STATE_BLOCK,
                VELDRA_INS_TRANSFER_BLOCK);
        return 1;
    }
    Publish(blocks.State, blocks.Transfer);
    printf("holding\n");
    fflush(stdout);

    while (getchar() != EOF) {
    }

    fine &= Check("WptLat[0]", blocks.State->WptLat[0], Latitude);
    fine &= Check("WptNorth[0]", blocks.State->WptNorth[0], 1.0);
    fine &= Check("WptLon[0]", blocks.State->WptLon[0], Longitude);
    fine &= Check("WptEast[0]", blocks.State->WptEast[0], 1.0);
    fine &= Check("PresentLat", blocks.State->PresentLat, Latitude);
    fine &= Check("StatusCode", blocks.State->StatusCode, 42);
    fine &= Check("TkeReference", blocks.Transfer->TkeReference, 95);
    VeldraReleaseInsBlocks(&blocks);
    return fine ? 0 : 1;
}
