#pragma once

// What the inspection's manager tells the inspection screen while it is on the stage.

/// The inspected character's figures and equipment came (CheckPlayerMgr holds them).
struct InspectedPersonArrived {};

/// The inspected character's pet came (CheckPlayerMgr holds it).
struct InspectedPetArrived {};
