# The group wasi: the module against the native program, and its web
# page, on the WebAssembly build that Build.Workflow.wasi made.
kartoteka_check(Wasi.AnswersAsTheNativeProgram "$<TARGET_FILE:kartoteka>" REQUIRES workflow_wasi)
kartoteka_check(Wasi.PageRunsInABrowser "$<TARGET_FILE:kartoteka>" REQUIRES workflow_wasi node_packages
                SETUP web)
kartoteka_check(Wasi.ZipIsTheSameFromTwoBuilds REQUIRES web)
kartoteka_check(Wasi.ReadmeCommandsWorkAsWritten ROOT)
