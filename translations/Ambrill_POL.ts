<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>&amp;O programie Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Stan...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Podłącz urządzenie %s.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>PSP</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>iPod</source>
        <translation>iPod</translation>
    </message>
    <message>
        <source>Zune</source>
        <translation>Zune</translation>
    </message>
    <message>
        <source>Windows Mobile</source>
        <translation>Windows Mobile</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>Nokia</source>
        <translation>Nokia</translation>
    </message>
    <message>
        <source>Ready to transfer to %s.</source>
        <translation>Gotowe do przesyłania: %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>Wyszukiwanie iPoda...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>Nie znaleziono iPoda.
Podłącz iPoda i poczekaj, aż jego napęd zostanie zamontowany.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Nie znaleziono oprogramowania Zune.
Najpierw pobierz i zainstaluj oprogramowanie Zune.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Nie wybrano plików do przesłania: %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Nie przesłano żadnego pliku.
Połączenie mogło zostać przerwane.
Spróbuj przesłać pliki ponownie i sprawdź wynik.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Liczba pomyślnie przesłanych plików: %1.
%2
Pozostałe pliki możesz przesłać później.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Wszystkie pliki zostały pomyślnie przesłane.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Możesz teraz odłączyć konsolę PSP. Miłej zabawy!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>Za mało wolnego miejsca na urządzeniu %s.
Usuń część plików z urządzenia %s lub prześlij mniej plików.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Przed odłączeniem iPoda bezpiecznie go usuń.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Podłącz odtwarzacz Zune do komputera i zsynchronizuj go za pomocą oprogramowania Zune.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Czy na pewno chcesz usunąć te pliki?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Przesyłanie zakończone.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>Nie można bezpiecznie usunąć PSP: napęd jest zajęty lub usługa dysków systemu (udisks2) jest niedostępna.
Wysuń go w menedżerze plików przed odłączeniem.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Błąd podczas otwierania urządzenia</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Typ pliku (%1) nie jest obsługiwany przez urządzenie %2.</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Błąd podczas otwierania pliku %1 na urządzeniu %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>Utracono połączenie z urządzeniem %1.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>Przesyłanie zostało anulowane.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Błąd pliku.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Błąd pliku: %1</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>kovMainWidgetClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>AboutDlgClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>Ambrosk jest tworzony i wydawany przez Orvex Software. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambrosk jest tworzony i wydawany przez Tamsel Media. Wszelkie prawa zastrzeżone.</translation>
    </message>
</context>
<context>
    <name>kovMoveItDlgClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Samouczek</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Dodaj zaznaczone pliki do kolejki</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Usuń zaznaczone pliki z kolejki</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Wyślij pliki z kolejki na ich urządzenia</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Zatrzymaj przesyłanie</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Pliki do wysłania</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Pliki w kolejce i pliki na urządzeniu</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Urządzenia docelowe</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Postęp przesyłania</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>CkovMoveItDlg</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Samouczek</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>Pliki dodane z %1: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Nie dodano: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Nie wysłano (anulowano)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Nie wysłano</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Pominięto: na urządzeniu jest już plik o tej nazwie.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Przesyłanie zatrzymane.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Poza kolejką</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Na urządzeniu</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Nie można otworzyć przeglądarki internetowej. Strona znajduje się pod adresem:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Przesyłanie zakończone</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Pomyślnie przesłane pliki</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Nieprzesłane pliki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Przesyłanie zakończone</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Pomyślnie przesłane pliki</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Nieprzesłane pliki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Urządzenia docelowe</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Nie przesłano żadnego pliku: na urządzeniu są już pliki o tych nazwach.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Rozmiar przesyłania</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Wolne miejsce</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Zajęte miejsce</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>Napęd PSP</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Rozmiar przesyłania</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Wolne miejsce</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Zajęte miejsce</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
</context>
<context>
    <name>CIpodDlg</name>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
    <message>
        <source>The iPod's database cannot be read.
Nothing is sent to the iPod, and its database is left as it is.</source>
        <translation>Nie można odczytać bazy danych iPoda.
Nic nie zostanie wysłane do iPoda, a jego baza danych pozostanie bez zmian.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>Bez biblioteki libgpod nie można używać iPoda.
Zainstaluj pakiet libgpod4.</translation>
    </message>
</context>
<context>
    <name>IpodDlgClass</name>
    <message>
        <source>iPod:</source>
        <translation>iPod:</translation>
    </message>
</context>
<context>
    <name>ZuneDlgClass</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Uruchom oprogramowanie Zune po zakończeniu przesyłania</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>Pliki trafiają do biblioteki oprogramowania Zune.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Uruchom oprogramowanie Zune po zakończeniu przesyłania</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>LocalDlgClass</name>
    <message>
        <source>Files on this computer.</source>
        <translation>Pliki na tym komputerze.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>Do folderu lokalnego nic nie jest przesyłane. Uruchom Ambrill z zadania, aby przesłać pliki do urządzenia.</translation>
    </message>
</context>
<context>
    <name>CommonSettingClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CCommonSetting</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Strony ustawień</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Jeśli podczas przesyłania istnieje już plik o tej samej nazwie</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Jeśli podczas przesyłania istnieje już plik o tej samej nazwie</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po zakończeniu przesyłania</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Pozostaw iPoda podłączonego</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Bezpiecznie usuń iPoda</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po zakończeniu przesyłania</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Pozostaw iPoda podłączonego</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Bezpiecznie usuń iPoda</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po zakończeniu przesyłania</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Bezpiecznie usuń urządzenie USB</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Pozostaw urządzenie USB podłączone</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po zakończeniu przesyłania</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Bezpiecznie usuń urządzenie USB</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Pozostaw urządzenie USB podłączone</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Dodawanie plików do biblioteki Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Nie kopiuj (dodaj folder wyjściowy Tamsel do folderów monitorowanych przez Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Kopiuj pliki do istniejącego folderu monitorowanego przez Zune</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Dodawanie plików do biblioteki Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Nie kopiuj (dodaj folder wyjściowy Tamsel do folderów monitorowanych przez Zune)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Nie kopiuj (dodaj folder wyjściowy Orvex do folderów monitorowanych przez Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Kopiuj pliki do istniejącego folderu monitorowanego przez Zune</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Pobierz i zainstaluj oprogramowanie Zune.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Przenośne odtwarzacze (MTP): pliki trafiają do folderu wideo odtwarzacza.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Przenośne odtwarzacze (MTP): pliki trafiają do folderu wideo odtwarzacza.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Inny transfer (proces %1) pracuje na plikach w kolejce. Uruchom Ambrosk ponownie, gdy się zakończy.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>Do którego urządzenia wysłać te pliki?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (gotowe)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (niepodłączone)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (nie można odczytać profilu)</translation>
    </message>
</context>
</TS>
