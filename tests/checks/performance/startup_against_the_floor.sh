# One run of the program given costs no more against the floor than
# bench/startup_ratio.sh allows.
bash "$source/bench/startup_ratio.sh" "${1:?usage: Performance.StartupAgainstTheFloor PROGRAM}"
