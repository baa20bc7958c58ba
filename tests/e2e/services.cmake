# Services: remote configuration at boot against each kind of answer, and the services
# platform's failed dependency check.
set(services_dir ${CMAKE_CURRENT_SOURCE_DIR}/services)
hunch_e2e(services_boot_remote_default services/boot_remote_default.json)
hunch_e2e(services_remote_file services/remote_file.json --remote ${services_dir}/remote_values.json)
hunch_e2e(services_remote_offline services/remote_unfetched.json --network off)
hunch_e2e(services_remote_off services/remote_unfetched.json --remote off)
hunch_e2e(services_remote_malformed services/remote_unfetched.json
          --remote ${services_dir}/remote_malformed.json)
hunch_e2e(services_remote_throttled services/remote_throttled.json
          --remote ${services_dir}/remote_throttle.json)
hunch_e2e(services_fail services/services_fail.json --services fail)
hunch_cli_error(services_remote_missing_file --remote ${services_dir}/no-such-answer.json)
