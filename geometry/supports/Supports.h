#pragma once
// All support and load classes.

#include "geometry/supports/AnchorSupports.h"
#include "geometry/supports/DeviceSupports.h"
#include "geometry/supports/LoadSupports.h"
#include "geometry/supports/RestraintSupports.h"
#include "geometry/supports/RodHanger.h"
#include "geometry/supports/SpringSupports.h"
#include "geometry/supports/WeldSpt.h"
