<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>Informazioni &amp;su Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Stato...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Collegare %s.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generale</translation>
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
        <translation>Pronto per il trasferimento su %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>Ricerca dell'iPod in corso...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>Nessun iPod trovato.
Collegare l'iPod e attendere che la sua unità venga montata.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Il software Zune non è stato trovato.
Scaricare e installare prima il software Zune.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Nessun file selezionato da trasferire su %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Nessun file è stato trasferito.
La connessione potrebbe essere stata interrotta.
Ripetere il trasferimento e verificarne il risultato.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>File trasferiti correttamente: %1.
%2
I file rimanenti potranno essere trasferiti in seguito.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Tutti i file sono stati trasferiti correttamente.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Ora è possibile scollegare la PSP. Buon divertimento!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>Spazio libero insufficiente su %s.
Eliminare alcuni file da %s oppure trasferire meno file.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Rimuovere l'iPod in modo sicuro prima di scollegarlo.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Collegare lo Zune al PC e sincronizzarlo con il software Zune.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Eliminare davvero questi file?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Trasferimento completato.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>Impossibile rimuovere la PSP in modo sicuro: l'unità è occupata o il servizio dischi del sistema (udisks2) non è raggiungibile.
Espellila dal file manager prima di scollegarla.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Errore durante l'apertura di</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Il tipo di file (%1) non è supportato da %2.</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Errore durante l'apertura del file %1 su %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>La connessione a %1 è stata interrotta.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>Il trasferimento è stato annullato.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Errore del file.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Errore del file: %1</translation>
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
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Ambrosk è sviluppato e pubblicato da Orvex Software. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambrosk è sviluppato e pubblicato da Tamsel Media. Tutti i diritti riservati.</translation>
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
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Esercitazione</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni su...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Metti in coda i file selezionati</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Togli dalla coda i file selezionati</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Invia i file in coda ai rispettivi dispositivi</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Interrompi il trasferimento</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>File da inviare</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>File in coda e file sul dispositivo</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Dispositivi di destinazione</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Avanzamento del trasferimento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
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
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Esercitazione</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni su...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>File aggiunti da %1: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Non aggiunto: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Non inviato (annullato)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Non inviato</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Saltato: sul dispositivo c'è già un file con questo nome.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Trasferimento interrotto.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Non in coda</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Sul dispositivo</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Impossibile aprire un browser web. La pagina si trova all'indirizzo:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Trasferimento completato</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>File trasferiti correttamente</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>File non trasferiti</translation>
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
        <translation>Trasferimento completato</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>File trasferiti correttamente</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>File non trasferiti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Dispositivi di destinazione</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Nessun file è stato trasferito: sul dispositivo ci sono già file con questi nomi.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Dimensione trasferimento</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Spazio utilizzato</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>Unità PSP</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Dimensione trasferimento</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Spazio utilizzato</translation>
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
        <translation>Impossibile leggere il database dell'iPod.
Non viene inviato nulla all'iPod e il suo database resta invariato.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>L'iPod non può essere usato senza libgpod.
Installare il pacchetto libgpod4.</translation>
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
        <translation>Avvia il software Zune al termine del trasferimento</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>I file vengono aggiunti alla libreria del software Zune.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Avvia il software Zune al termine del trasferimento</translation>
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
        <translation>File su questo computer.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>Una cartella locale non riceve trasferimenti. Avvia Ambrill da un'attività per trasferire file su un dispositivo.</translation>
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
        <translation>Predefinite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Predefinite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pagine delle impostazioni</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Se durante il trasferimento esiste già un file con lo stesso nome</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Se durante il trasferimento esiste già un file con lo stesso nome</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Al termine del trasferimento</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Mantieni l'iPod collegato</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Rimuovi l'iPod in modo sicuro</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Al termine del trasferimento</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Mantieni l'iPod collegato</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Rimuovi l'iPod in modo sicuro</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Al termine del trasferimento</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Rimuovi il dispositivo USB in modo sicuro</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Lascia collegato il dispositivo USB</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Al termine del trasferimento</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Rimuovi il dispositivo USB in modo sicuro</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Lascia collegato il dispositivo USB</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Aggiunta di file alla raccolta Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Non copiare (aggiungi la cartella di output di Tamsel alle cartelle monitorate da Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Copia i file in una cartella esistente monitorata da Zune</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Aggiunta di file alla raccolta Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Non copiare (aggiungi la cartella di output di Tamsel alle cartelle monitorate da Zune)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Non copiare (aggiungi la cartella di output di Orvex alle cartelle monitorate da Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Copia i file in una cartella esistente monitorata da Zune</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Scaricare e installare il software Zune.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Lettori portatili (MTP): i file vengono copiati nella cartella video del lettore.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Lettori portatili (MTP): i file vengono copiati nella cartella video del lettore.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Un altro trasferimento (processo %1) sta lavorando sui file in coda. Avviare di nuovo Ambrosk quando sarà terminato.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>A quale dispositivo inviare questi file?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (pronto)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non collegato)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (profilo non leggibile)</translation>
    </message>
</context>
</TS>
