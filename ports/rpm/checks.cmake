# The group rpm: the RPM that Release.Packages made, its fields and those
# that follow from how it is linked, installed into a root of its own, and
# the README's commands.
kartoteka_check(Rpm.Fields REQUIRES packages)
kartoteka_check(Rpm.LinkFields REQUIRES packages)
kartoteka_check(Rpm.InstallsWith ROOT REQUIRES packages)
kartoteka_check(Rpm.ReadmeCommandsWorkAsWritten)
