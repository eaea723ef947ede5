# The one test where GoogleTest is missing: it fails and says why.
message(FATAL_ERROR "GoogleTest was not found when kartoteka was configured, "
                    "so its tests were not built. Install it (Debian: "
                    "apt-get install libgtest-dev) and configure again.")
